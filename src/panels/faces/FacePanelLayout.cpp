#include "panels/faces/FacePanelLayout.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "panels/faces/FacePanel.h"

#include <algorithm>

namespace Brindlemoor::GameObjects {
namespace {

// Every face part is drawn over the same square of this many source units, centred on its origin.
constexpr float FaceSquare = 256;

// Scales a face part to fill the square that fits its panel, whatever size the screen gives it.
class FacePartFit : public Engine::Component {
public:
    [[nodiscard]] unsigned Passes() const override { return static_cast<unsigned>(Engine::Pass::Layout); }

protected:
    void OnLayout() override {
        const Engine::Node* parent = GetNode().Parent();
        const auto* rect = parent != nullptr ? parent->Get<Engine::UiRect>() : nullptr;
        if (rect == nullptr) {
            return;
        }
        const Engine::Vec2 size = rect->Size();
        const float scale = std::max(0.0F, std::min(size.X, size.Y)) / FaceSquare;
        GetNode().LocalScale = {scale, scale};
    }
};

} // namespace

FacePanelGameObject& BuildFacePanel(Engine::Node& parent, const Theme::Box& box) {
    Engine::Node& node = Theme::Group(parent, box, "FacePanel");
    auto& panel = node.Add<FacePanelGameObject>();
    panel.Portrait = &Theme::Picture(node, {.Stretch = true}, Engine::Sprite{}, "Portrait");
    constexpr int FaceParts = 9;
    // The parts stack in category order over one square: the head at the back, the accessories on top.
    for (int i = 0; i < FaceParts; ++i) {
        Engine::Node& place = Theme::Group(node, {.Stretch = true}, "Part" + std::to_string(i));
        Engine::Node& art = place.AddChild("Art");
        art.Add<FacePartFit>();
        auto& puppet = art.Add<Engine::Puppet>();
        puppet.Space = Engine::DrawSpace::Interface;
        puppet.Lit = false;
        auto& animator = art.Add<Engine::Animator>();
        animator.UseUnscaledTime = true;
        art.SetActive(false);
        panel.Animators.push_back(&animator);
    }
    return panel;
}

} // namespace Brindlemoor::GameObjects
