#include "shell/widgets/Scenery.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace Brindlemoor::Widgets {
namespace {

using namespace Engine;

// Canvas units of one world unit: the stage is 108 pixels a unit at 1920 x 1080.
constexpr float CanvasPerUnit = 108;

// Lays a row of tiles of one layer across the screen, at the height its tile stands on the stage.
void Layer(Node& parent, const std::string& folder, int layer, const std::vector<int>& order, float centreY) {
    float x = -Canvas::Width / 2;
    std::size_t i = 0;
    while (x < Canvas::Width / 2 && !order.empty()) {
        const std::string path =
            folder + std::to_string(layer) + "_" + std::to_string(order[i % order.size()]);
        const Sprite sprite = Assets::Instance().LoadSprite(path);
        if (!sprite.IsValid()) {
            return;
        }
        const Vec2 size = sprite.Size() * CanvasPerUnit;
        Node& tile = parent.AddChild(path);
        auto& image = tile.Add<Image>();
        image.Picture = sprite;
        image.TakesPointer = false;
        auto& rect = tile.Get<UiRect>() != nullptr ? *tile.Get<UiRect>() : tile.Add<UiRect>();
        rect.SetAnchor({0.5F, 0.5F});
        rect.SetPivot({0, 0.5F});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({x, centreY});
        x += size.X - 1; // the tiles overlap by a pixel so that no seam shows
        ++i;
    }
}

} // namespace

Node& Backdrop(Node& parent, std::string_view place) {
    Node& root = parent.AddChild("Backdrop");
    root.Add<UiRect>().Stretch();
    const std::string folder = "Images/ScrollingBackgrounds/" + std::string(place) + "/";
    // The far layers reach the top of the screen: a tile 10 (1 - offset) units tall stands at 5 x offset.
    const std::vector<std::pair<int, std::vector<int>>> layers{
        {0, {0, 1, 2}}, {1, {0, 1, 2, 3}}, {2, {0, 1, 2, 3}}};
    for (const auto& [layer, tiles] : layers) {
        const Sprite first = Assets::Instance().LoadSprite(folder + std::to_string(layer) + "_0");
        if (!first.IsValid()) {
            continue;
        }
        const float height = first.Size().Y;
        const float offset = std::max(0.0F, 1 - height / 10);
        Layer(root, folder, layer, tiles, 5 * offset * CanvasPerUnit);
    }
    // The ground's top edge stands near y -1.9.
    const Sprite ground = Assets::Instance().LoadSprite(folder + "4_0");
    if (ground.IsValid()) {
        // The plain stretches of path: the menus stand on open ground.
        Layer(root, folder, 4, {0}, -1.9F * CanvasPerUnit - ground.Size().Y * CanvasPerUnit / 2);
    }
    return root;
}

Node& HeroFigure(Node& parent, std::string_view rodentType, float height, bool facingRight) {
    Node& stand = parent.AddChild("Hero");
    stand.Add<UiRect>().SetSizeDelta({0, 0});
    Node& figure = stand.AddChild("Puppet");
    auto& puppet = figure.Add<Puppet>();
    puppet.Space = DrawSpace::Interface;
    puppet.Lit = false;
    std::string lower(rodentType);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::string folder = "Animations/Heroes/" + std::string(rodentType) + "/";
    auto& animator = figure.Add<Animator>();
    if (!animator.LoadController(folder + "hero_" + lower)) {
        puppet.Load(folder + "puppet");
    }
    animator.SetBool("IsIdle", true);
    const Rect bounds = puppet.Bounds();
    const float scale = bounds.Height > 0 ? height / bounds.Height : 1;
    figure.LocalScale = {facingRight ? scale : -scale, scale};
    return stand;
}

} // namespace Brindlemoor::Widgets
