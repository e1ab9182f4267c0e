#include "scenes/story/Scenery.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "shell/Theme.h"
#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"
#include "support/EnumInfo.h"
#include "support/TextAssets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Brindlemoor::GameObjects {
namespace {

// Canvas units a world unit, as the fight's camera shows the stage.
constexpr float UnitsPerWorldUnit = 108;

// A tile's size on screen: its pixels at the stage's density, whatever density it was baked at.
Engine::Vec2 ShownSize(const Engine::Sprite& sprite) {
    const float scale = sprite.PixelsPerUnit > 0 ? UnitsPerWorldUnit / sprite.PixelsPerUnit : 1;
    return {sprite.Region.Width * scale, sprite.Region.Height * scale};
}

// A backdrop tile is about 10 x (1 - |offset|) units tall and centred at 5 x offset, reaching the top
// edge (far layers) or the bottom edge (the ground) of the screen.
void Tile(Engine::Node& parent, const std::string& path, float x, bool fromTop) {
    if (!TextAssets::Resolve(path, {".png"})) {
        return;
    }
    const Engine::Sprite sprite = Engine::Assets::Instance().LoadSprite(path);
    const Engine::Vec2 size = ShownSize(sprite);
    const float y = fromTop ? 540 - size.Y / 2 : -540 + size.Y / 2;
    Engine::Image& image = Theme::Picture(parent, {.Offset = {x, y}, .Size = size}, sprite, "Tile");
    image.PreserveAspect = false;
}

} // namespace

Engine::Node& SceneryBackdrop(Engine::Node& parent, std::string_view location, int variant) {
    Engine::Node& group = Theme::Group(parent, {.Stretch = true}, "Backdrop");
    group.SetSiblingIndex(0);
    const auto path = [location](int layer, int tile) {
        return fmt::format("Images/ScrollingBackgrounds/{}/{}_{}", location, layer, tile);
    };
    // The sky, where the place has one, and the far layers.
    for (const int layer : {6, 0, 1, 2}) {
        Tile(group, path(layer, variant), 0, true);
    }
    // The ground comes in narrower tiles: enough plain ones side by side to cover the width (the
    // others are the passages and walls of the maze).
    constexpr std::array<int, 4> PlainGround{0, 5, 6, 7};
    if (TextAssets::Resolve(path(4, 0), {".png"})) {
        const float width = ShownSize(Engine::Assets::Instance().LoadSprite(path(4, 0))).X;
        std::size_t index = static_cast<std::size_t>(variant);
        for (float x = -960 + width / 2; x - width / 2 < 960; x += width) {
            const std::string tile = path(4, PlainGround[index++ % PlainGround.size()]);
            Tile(group, TextAssets::Resolve(tile, {".png"}) ? tile : path(4, 0), x, false);
        }
    }
    return group;
}

Engine::Animator& RodentFigure(Engine::Node& parent, Simulation::RodentType rodentType, float height) {
    const std::string name(EnumName(rodentType));
    Engine::Node& holder = parent.AddChild(fmt::format("{}Figure", name));
    holder.Add<Engine::UiRect>().SetSize({height, height});
    // The puppet hangs below the rectangle, its origin (between the feet) at the rectangle's place.
    Engine::Node& stand = holder.AddChild("Puppet");
    auto& puppet = stand.Add<Engine::Puppet>();
    puppet.Space = Engine::DrawSpace::Interface;
    puppet.Lit = false;
    auto& animator = stand.Add<Engine::Animator>();
    animator.UseUnscaledTime = true;
    std::string lower = name;
    for (auto& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    animator.LoadController(fmt::format("Animations/Heroes/{}/hero_{}", name, lower));
    puppet.FollowAnimator();
    const Engine::Rect bounds = puppet.Bounds();
    const float scale = height / std::max(bounds.Height, 1.0F);
    stand.LocalScale = {scale, scale};
    return animator;
}

Engine::Button& NextSceneButton(Engine::Node& parent, const Theme::Box& box, std::string text,
                                std::string scene) {
    Engine::Button& button =
        Theme::TextButton(parent, box, std::move(text), {.Kind = Theme::ButtonKind::Primary}, "Continue");
    auto& change = button.GetNode().Add<ChangeSceneOnClickGameObject>();
    change.SceneName = std::move(scene);
    button.AddListener([&change] { change.OnClick(); });
    return button;
}

} // namespace Brindlemoor::GameObjects
