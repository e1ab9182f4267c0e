/*
 * Builds two pieces shared by several screens, a rodent figure looked up by its enum name and a
 * button wired to change the scene.
 */
#include "scenes/story/Scenery.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/Scenery.h"
#include "simulation/Types.h"
#include "support/EnumInfo.h"

namespace Brindlemoor::GameObjects {

Engine::Animator& RodentFigure(Engine::Node& parent, Simulation::RodentType rodentType, float height) {
    Engine::Node& stand = Widgets::HeroFigure(parent, EnumName(rodentType), height);
    // The search result is dereferenced untested, so the hero figure must contain an animator.
    return *stand.FindInDescendants<Engine::Animator>(true);
}

Engine::Button& NextSceneButton(Engine::Node& parent, const Theme::Box& box, std::string text,
                                std::string scene) {
    Engine::Button& button =
        Theme::TextButton(parent, box, std::move(text), {.Kind = Theme::ButtonKind::Primary}, "Continue");
    auto& change = button.GetNode().Add<ChangeSceneOnClickGameObject>();
    change.SceneName = std::move(scene);
    // The captured component sits on the button's own node, which keeps the reference tied to the
    // button.
    button.AddListener([&change] { change.OnClick(); });
    return button;
}

} // namespace Brindlemoor::GameObjects
