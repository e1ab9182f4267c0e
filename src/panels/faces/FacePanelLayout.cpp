#include "panels/faces/FacePanelLayout.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/ui/Image.h"
#include "panels/faces/FacePanel.h"

namespace Brindlemoor::GameObjects {

FacePanelGameObject& BuildFacePanel(Engine::Node& parent, const Theme::Box& box) {
    Engine::Node& node = Theme::Group(parent, box, "FacePanel");
    auto& panel = node.Add<FacePanelGameObject>();
    panel.Portrait = &Theme::Picture(node, {.Stretch = true}, Engine::Sprite{}, "Portrait");
    constexpr int FaceParts = 9;
    for (int i = 0; i < FaceParts; ++i) {
        Engine::Node& part = Theme::Group(node, {.Stretch = true}, "Part" + std::to_string(i));
        part.Add<Engine::Puppet>();
        auto& animator = part.Add<Engine::Animator>();
        animator.UseUnscaledTime = true;
        part.SetActive(false);
        panel.Animators.push_back(&animator);
    }
    return panel;
}

} // namespace Brindlemoor::GameObjects
