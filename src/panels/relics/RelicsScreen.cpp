// The relics screen: the relic places as a grid of buttons on the left with the count of places under
// them, the picked relic's card on the right, and under it the choice to wear it or let it go.

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/equipment/GearScreens.h"
#include "panels/items/ItemCard.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/relics/RelicsPanelGameObjects.h"
#include "rules/StatsManager.h"
#include "shell/Theme.h"
#include "shell/widgets/ShellWidgets.h"

#include <string>

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene;
using Theme::TextStyle;

constexpr int Columns = 6;
constexpr float Place = 96;
constexpr float PlaceGap = 12;
// 6 * 96 + 5 * 12 = 636. The last column has no gap after it, hence one gap fewer than columns.
constexpr float GridSide = Columns * Place + (Columns - 1) * PlaceGap;

// Builds a button with a "Picture" child that carries the relic component. The panel reaches the
// button through the component's parent node, so the picture must stay a direct child of it.
RelicsPanel::RelicItemButtonGameObject& RelicPlace(Engine::Node& grid, int index, float scale) {
    // Fills row by row from the top left: index 8 is column 2 of row 1, placed 216 to the right
    // and 108 down. Down is negative here, as the anchor is at the top.
    const int column = index % Columns;
    const int row = index / Columns;
    Engine::Button& button =
        Theme::TextButton(grid,
                          {.Anchor = {0, 1},
                           .Pivot = {0, 1},
                           .Offset = {static_cast<float>(column) * (Place + PlaceGap),
                                      -static_cast<float>(row) * (Place + PlaceGap)},
                           .Size = {Place, Place}},
                          "", {.Kind = Theme::ButtonKind::Secondary}, "Relic" + std::to_string(index));
    Engine::Node& picture = button.GetNode().AddChild("Picture");
    Theme::Place(picture, {.Size = {Place - 16, Place - 16}});
    auto& image = picture.Add<Engine::Image>();
    image.PreserveAspect = true;
    // Lets the press go through to the button underneath, which has the listener.
    image.TakesPointer = false;
    auto& relic = picture.Add<RelicsPanel::RelicItemButtonGameObject>();
    relic.Image = &image;
    relic.ScaleFactor = scale;
    // The relic's panel pointer is still null at this point; ConfigureItems sets it when it opens
    // the place, and OnClick does nothing until then.
    button.SetListener([&relic] { relic.OnClick(); });
    MakeSelectable(button.GetNode());
    return relic;
}

// Leaves the number empty; the component added at the end fills it in, with total choosing between
// all places and the free ones.
Engine::Text& Count(Engine::Node& parent, Engine::Vec2 offset, bool total) {
    Engine::Text& number =
        Theme::Label(parent, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = offset, .Size = {110, 70}},
                     "", TextStyle::Number, total ? "TotalPlaces" : "FreePlaces");
    number.FontSize = Theme::Sizes::Subheading;
    number.Align = Engine::TextAlign::Left;
    number.VerticalAlign = Engine::TextVerticalAlign::Middle;
    number.GetNode().Add<RelicsPanel::RelicSlotTextGameObject>().IsTotal = total;
    return number;
}

// The key serves three ends: the first text, the node's name and the later upkeep of the
// translation.
Engine::Text& CountLabel(Engine::Node& parent, Engine::Vec2 offset, float width, const char* key) {
    Engine::Text& label =
        Theme::Label(parent, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = offset, .Size = {width, 70}},
                     Theme::UiText(key), TextStyle::Small, key);
    label.Align = Engine::TextAlign::Left;
    label.VerticalAlign = Engine::TextVerticalAlign::Middle;
    GameObjects::KeepTranslated(label, key);
    return label;
}

} // namespace

void BuildRelicsScreen(Engine::Node& screen) {
    // Added first, because the listeners below capture it by reference and the widgets built here
    // are stored in its fields.
    auto& panel = screen.Add<RelicsPanel::RelicItemsPanelGameObject>();

    Engine::Node& grid = Theme::Group(
        screen, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {10, -10}, .Size = {GridSide, GridSide}},
        "Places");
    // Stays at 1 when the sheet is missing or has no frames, so the screen can still be built.
    float scale = 1;
    if (const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/equipment_2");
        sheet && sheet->Count() > 0) {
        // Fits an icon to 76 units across, judged by the first frame alone: a frame 152 wide gives
        // a scale of 0.5. Frames of another width would come out larger or smaller than that.
        scale = (Place - 20) / sheet->Frame(0).Region.Width;
    }
    for (int i = 0; i < Managers::StatsManager::MAX_ANCIENT_RELIC_SLOTS; ++i) {
        // The position in this list is the relic's position in the world's list, so the buttons
        // must be added in index order.
        panel.RelicButtons.push_back(&RelicPlace(grid, i, scale));
    }

    // Shares the grid's left edge and width, but hangs from the bottom of the screen instead of
    // the top.
    Engine::Node& counts = Theme::Group(
        screen, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {10, 10}, .Size = {GridSide, 140}}, "Counts");
    CountLabel(counts, {0, 0}, 200, "Text_Relic_Places");
    Count(counts, {210, 0}, true);
    CountLabel(counts, {330, 0}, 190, "Text_Relic_Places_Free");
    Count(counts, {530, 0}, false);

    // The 50 is made up of the margin of 10 at each side of the screen and a gap of 30 between the
    // grid and the card.
    const float cardWidth = ScreenSize.X - GridSide - 50;
    // The height leaves out 160: margins of 10 above and below, the buttons' 120 and a gap of 20
    // over them.
    panel.ItemDetailsPanel = &BuildItemCard(
        screen,
        {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-10, -10}, .Size = {cardWidth, ScreenSize.Y - 160}});

    Engine::Button& wear = Theme::TextButton(
        screen, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-10, 10}, .Size = {380, 120}},
        Theme::UiText("Text_Relic_Wear"), {.Kind = Theme::ButtonKind::Primary}, "Wear");
    wear.SetListener([&panel] { panel.EquipRelic(); });
    panel.EquipButton = &wear;
    // Both buttons are anchored to the right edge. The wear button takes up 10 + 380 = 390, so an
    // offset of 410 leaves 20 between them.
    Engine::Button& remove = Theme::TextButton(
        screen, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-410, 10}, .Size = {360, 120}},
        Theme::UiText("Text_Relic_Remove"),
        {.Kind = Theme::ButtonKind::Danger, .Sound = Theme::ButtonSound::Delete}, "LetGo");
    remove.SetListener([&panel] { panel.RemoveRelic(); });
    panel.RemoveButton = &remove;
    // The labels already have their text; this pass ties them to their keys and lets a long
    // translation shrink, down to the small text size, instead of outgrowing the button.
    for (auto [button, key] :
         {std::pair{&wear, "Text_Relic_Wear"}, std::pair{&remove, "Text_Relic_Remove"}}) {
        if (Engine::Text* label = Theme::ButtonLabel(*button)) {
            GameObjects::KeepTranslated(*label, key);
            label->ShrinkToFit = true;
            label->MinFontSize = Theme::Sizes::Small;
        }
    }
    MakeSelectable(remove.GetNode());
    MakeSelectable(wear.GetNode());
}

} // namespace Brindlemoor::Panels
