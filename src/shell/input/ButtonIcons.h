#pragma once
// The picture of the connected controller's element that triggers an action: the cross of one pad,
// the green A of another, a stick pushed one way. The pictures are frames of the sheet
// "Images/UI/JoystickButtons", named like "PS4_Cross" or "360_Left_Stick_Right"; the table says
// which frame each controller model shows for each element name. With no controller, a model or
// element outside the table, or a missing frame, the widget hides itself (scale 0) and keeps listening.
//
//     auto& icon = Theme::Picture(button.GetNode(), box, Sprite{}).GetNode()
//                      .Add<JoysticButtonImageGameObject>();
//     icon.InputAction = GameAction::Confirm;

#include "engine/core/Math.h"
#include "shell/input/GameAction.h"
#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

#include <map>
#include <string>

namespace Brindlemoor::Engine {
class Image;
struct Sprite;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::JoystickMenu {

class JoysticButtonImageGameObject : public BaseGameObject {
public:
    static constexpr std::string_view SheetPath = "Images/UI/JoystickButtons";

    Simulation::Input::GameAction InputAction = Simulation::Input::GameAction::Confirm;
    // Where the picture goes; the object's own image when not set.
    Engine::Image* Image = nullptr;
    // When set, this element's picture whatever the action's binding ("Right Stick").
    std::string SpecificString;
    bool IsDualAxis = false;
    bool IsPositive = true;
    [[nodiscard]] Engine::Vec2 OriginalScale() const { return Scale; }

    // Controller name -> element name -> sprite name ("Sony DualShock 4" -> "Cross" -> "PS4/PS4_Cross").
    static const std::map<std::string, std::map<std::string, std::string>>& PadwiseJoystickIconMappings();
    // The sheet frame of a sprite name ("PS4/PS4_Cross" -> "PS4_Cross").
    [[nodiscard]] static std::string FrameName(const std::string& spriteName);
    // The picture of an element on a controller model, or an empty sprite.
    [[nodiscard]] static Engine::Sprite SpriteFor(const std::string& controllerName,
                                                  const std::string& elementName);

    void SetImage();
    [[nodiscard]] bool IsShown() const { return Shown; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Hide();
    void KeepScale();
    Engine::Vec2 Scale{1, 1};
    bool ScaleKept = false;
    bool Shown = false;
    ScopedConnection Mappings;
};

} // namespace Brindlemoor::GameObjects::JoystickMenu
