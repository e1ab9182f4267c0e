#pragma once
// The options panel, made from the template "Prefabs/UI/OptionsPanelPrefab" the first time a scene's
// options button is pressed: sound and music volumes, full screen, the language (one button for each
// table the game ships), the controls, resetting the character and quitting.

#include "shell/objects/BaseGameObject.h"

#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Button;
}

namespace Brindlemoor::GameObjects {

// Ends the current life at the player's request and goes to the reincarnation. It is offered only
// while a life is under way: a world is loaded and its hero has a rodent type.
class ResetCharButtonGameObject : public BaseGameObject {
public:
    [[nodiscard]] static bool IsOffered();
    // Asks first; Reset is what the confirmation runs.
    void OnClick();
    void Reset();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Scenes {

void RegisterOptionsPanel();
// Makes the button the scene's options button.
void OptionsButton(Engine::Button& button);
// The language codes of the translation tables that the game ships, sorted.
std::vector<std::string> ShippedLanguages();

} // namespace Brindlemoor::Scenes
