#pragma once
// The world map between quests: one icon per open quest at its place, the hero's blinking face on
// the selected one, a details letter for it, and the button that sets off.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Button;
class Image;
class Node;
class Scene;
class Text;
struct SpriteSheet;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class Quest;
struct QuestAvailability;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::JoystickMenu {
class MenuPanelContainerGameObject;
class MenuPanelItemGameObject;
} // namespace Brindlemoor::GameObjects::JoystickMenu

namespace Brindlemoor::GameObjects {
class FacePanelGameObject;
class QuestObjectiveTextGameObject;
class QuestRewardTextGameObject;
} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::GameObjects::QuestSelectScene {

// Which of the offered quests the map lists, in their order: every quest up to and including the
// first hopeless one (success at or below the floor of 5 %), less those whose super boss is dead.
std::vector<bool> ListedQuests(const std::vector<std::shared_ptr<Simulation::Quest>>& quests);
// The map-icon picture of a place; none for the savanna, whose icon keeps its own picture.
std::optional<int> MapIconFrame(const Simulation::Quest& quest);

class QuestAbbreviatedDetailsPanelGameObject;

class ScreenLayoutGameObject : public BaseGameObject {
public:
    QuestAbbreviatedDetailsPanelGameObject* AbbreviatedDetailsPanel = nullptr;
    JoystickMenu::MenuPanelContainerGameObject* MenuPanelContainer = nullptr;
    // Walked by a controller after the icons.
    JoystickMenu::MenuPanelItemGameObject* ContinueItem = nullptr;
    // Icon i belongs to potential quest i.
    std::vector<Engine::Image*> AllMapIcons;
    Engine::Image* RodentFace = nullptr;
    float HeroBlinkRate = 0.5F;
    float HeroBlinkCounter = 0;
    // How far above its quest's place the face stands, so that the icon stays in sight.
    float FaceLift = 44;

    std::shared_ptr<Simulation::Quest> SelectedQuest;
    std::string CurrentMusic;
    Engine::Image* SelectedMapIcon = nullptr;
    // The listed icons in the order a controller walks them, and the one it starts on.
    std::vector<Engine::Image*> MenuItems;
    std::size_t FirstMenuItem = 0;

    void SetSelectedQuest(int index, bool openQuestPanel);
    void SetPositionAndImage(Engine::Image* mapIcon, const std::shared_ptr<Simulation::Quest>& quest,
                             const Engine::SpriteSheet& sprites);
    // Whether potential quest `index` has its icon on the map.
    [[nodiscard]] bool IsListed(int index) const;

protected:
    void OnFirstFrame() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    std::vector<bool> Listed;
};

class ChangeQuestGameObject : public BaseGameObject {
public:
    QuestSelectScene::ScreenLayoutGameObject* ScreenLayoutGameObject = nullptr;
    int Index = 0;
    // A controller's selection of the icon moves the face there.
    ScopedConnection MenuSelection;
    void ChangeQuest();
    void ChangeQuestNoOpen();
};

class ContinueButtonGameObject : public BaseGameObject {
public:
    QuestSelectScene::ScreenLayoutGameObject* ScreenLayoutGameObject = nullptr;
    QuestSelectScene::QuestAbbreviatedDetailsPanelGameObject* QuestAbbreviatedDetailsPanelGameObject =
        nullptr;
    Engine::Button* Button = nullptr;
    void OnClick();
    void StartQuest();
};

class QuestAbbreviatedDetailsPanelGameObject : public BaseGameObject, public ITranslatedText {
public:
    GameObjects::QuestObjectiveTextGameObject* QuestObjectiveTextGameObject = nullptr;
    GameObjects::QuestRewardTextGameObject* QuestRewardTextGameObject = nullptr;
    FacePanelGameObject* FromFacePanel = nullptr;
    Engine::Text* LocationText = nullptr;
    Engine::Text* HeroNameText = nullptr;
    Engine::Text* FromNameText = nullptr;
    Engine::Text* ChanceOfSuccessText = nullptr;
    Engine::Image* TimeOfDayImage = nullptr;
    // The panel's own picture: what the overlay stack knows it by.
    Engine::Image* PanelImage = nullptr;
    std::shared_ptr<Simulation::Quest> SelectedQuest;

    void SelectQuest(std::shared_ptr<Simulation::Quest> quest);
    void DoTranslation() override;
    void Open();
    void Close();
    // Moves the letter to the half of the screen away from a place on the map, so that it stays in sight.
    void StandAwayFrom(float worldX);
    [[nodiscard]] bool IsOpen() const;
};

// The "top secret" stamp on the details letter, put down anew, at a slant, each time it is shown.
class TopSecretTextGameObject : public BaseGameObject {
protected:
    void OnEnabled() override;
};

// Places icons and captions for quest availabilities; a tool for laying out the map by hand.
class TestPanelGameObject : public BaseGameObject {
public:
    Engine::Image* IconTemplate = nullptr;
    Engine::Text* CaptionTemplate = nullptr;
    int ArmyRank = 0;
    void SetPositionAndImage(Engine::Image* mapIcon, Engine::Text* mapIconText,
                             const Simulation::QuestAvailability& availability,
                             const Engine::SpriteSheet& sprites);
};

void BuildQuestSelectScene(Engine::Scene& scene);

} // namespace Brindlemoor::GameObjects::QuestSelectScene

namespace Brindlemoor::Scenes {
void RegisterQuestSelectScene();
}
