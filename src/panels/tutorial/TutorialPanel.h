#pragma once
// The tutorial pages of the fight. When the panel is made it hooks the triggers of every page the save
// game has not seen; a trigger that fires opens a pausing panel that shows the page line by line,
// with a button to go on. After the last line the page counts as seen. A line may be meant for
// keyboard players ("KB#...") or controller players ("JS#...") only, and names the keys and buttons
// bound to the game's actions through placeholders ("@@Key_Attack@@", "@@Joy_MoveHorizontal_1@@").

#include "shell/input/GameAction.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "support/EnumInfo.h"
#include "translation/TranslationContainer.h"

#include <array>
#include <optional>
#include <string>

namespace Brindlemoor::Engine {
class Image;
class Text;
class Button;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class TutorialItem;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::JoystickMenu {
class MenuPanelContainerGameObject;
}

namespace Brindlemoor::GameObjects {

class FadePanelGameObject;

class TutorialPanelGameObject : public BaseGameObject, public ITranslatedText {
public:
    // The panel registered with the overlay stack; shown and hidden by activating it.
    Engine::Image* TutorialPanel = nullptr;
    Engine::Button* NextButton = nullptr;
    Engine::Text* TutorialText = nullptr;
    JoystickMenu::MenuPanelContainerGameObject* Menu = nullptr;

    Simulation::TutorialItem* CurrentTutorialItem = nullptr;
    // A copy of the page's lines as they were when it opened.
    std::optional<Simulation::TranslationEntry> CurrentTranslationEntry;
    int CurrentTextIndex = 0;
    FadePanelGameObject* FadePanel = nullptr;
    std::array<Simulation::Input::GameAction, EnumCount<Simulation::Input::GameAction>()> InputActions{};

    void NextText();
    void DoTranslation() override;

    // The line as player 0 should read it: markers removed and placeholders replaced by the current
    // bindings; none when the line is for a keyboard or controller the player does not have.
    [[nodiscard]] static std::optional<std::string> PrepareLine(std::string text);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void Triggered(Simulation::TutorialItem& item);
    void OpenPanel();
    void ShowText();
    void ClosePanel();
    Connections Subscriptions;
};

// Adds the tutorial panel (inactive) to a canvas.
TutorialPanelGameObject& BuildTutorialPanel(Engine::Node& canvas);

} // namespace Brindlemoor::GameObjects
