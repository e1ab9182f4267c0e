#pragma once
// The announcement of a reached achievement: a pausing pop-up with the achievement's title,
// description and badge. Announcements that come while one is shown wait their turn; the pop-up stays
// on top of every other open panel, the tutorial page included. Beside it, the updater that asks for
// the achievements' progress whenever the record of the lives changes.

#include "engine/render/Texture.h"
#include "shell/objects/BaseGameObject.h"

#include <memory>
#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Text;
class Button;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class Achievement;
}

namespace Brindlemoor::GameObjects::JoystickMenu {
class MenuPanelContainerGameObject;
}

namespace Brindlemoor::GameObjects {

class AchievementUpdaterGameObject : public GameWorldEventGameObject {
public:
    void AddEvents(Simulation::GameWorld& world) override;
    void DoUpdate(Simulation::GameWorld& world) override;
};

class AchievementPanelGameObject : public BaseGameObject {
public:
    // Seconds of real time between the last dismissal and the panel's closing.
    static constexpr float CloseDelay = 0.1F;

    Engine::Text* NameText = nullptr;
    Engine::Text* DescriptionText = nullptr;
    Engine::Image* BackgroundImage = nullptr;
    Engine::Image* AchievementImage = nullptr;
    // The dismiss button; Close is its handler.
    Engine::Button* CloseButton = nullptr;
    // The controller menu of the dismiss button, made active whenever the pop-up opens.
    JoystickMenu::MenuPanelContainerGameObject* Menu = nullptr;

    std::shared_ptr<Simulation::Achievement> CurrentAchievement;
    std::vector<std::shared_ptr<Simulation::Achievement>> WaitingAchievements;
    float CloseCountdown = 0;

    // Shows the achievement, or queues it behind the one shown.
    void SetAchievement(std::shared_ptr<Simulation::Achievement> achievement);
    void Open();
    // The player dismisses the shown achievement: the next waiting one takes its place, or the panel
    // closes after CloseDelay.
    void Close();
    void DoActualClose();

    // The panel image registered with the overlay stack (the object's own).
    [[nodiscard]] Engine::Image* PanelImage() const;
    [[nodiscard]] bool IsShown() const;
    // Whether `panel` is a shown announcement: other panels that keep themselves on top let it stay above.
    [[nodiscard]] static bool IsShownAnnouncement(const Engine::Image* panel);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void Show(bool shown);
    ScopedConnection Achieved;
};

// Adds the pop-up (hidden), with its badge pictures, to a canvas. The updater is added separately.
AchievementPanelGameObject& BuildAchievementPopup(Engine::Node& canvas);

} // namespace Brindlemoor::GameObjects
