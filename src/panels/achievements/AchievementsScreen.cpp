/*
 * Builds the achievements screen and keeps it current: a scrolling list of badge rows on the left
 * and the details of the chosen badge on the right. The builder at the end makes all nodes while
 * the screen is inactive, links them, then activates it. The panel binds achievements to badges
 * once, as soon as the manager has a list, and later showings refresh only progress and tint. A
 * click on a badge hands its achievement and its two pictures to the details panel, which keeps
 * them for redrawing.
 */
#include "panels/achievements/AchievementsScreen.h"

#include "combat_view/hud/HudTextGameObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/achievements/AchievementTexts.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/pantheon/RecordScreens.h"
#include "rules/AchievementManager.h"
#include "shell/Theme.h"
#include "simulation/state/Achievement.h"

#include <algorithm>
#include <map>
#include <string>

namespace Brindlemoor::GameObjects::CombatScene::AchievementPanel {

// Row i shows the achievements whose CompositeKey equals entry i, so the spelling must match
// exactly. An entry with no match leaves its row unbound, and a key not listed here gets no badge.
// The builder makes one row for each entry, so the array's size also sets the number of rows.
const std::array<std::string_view, 36> AchievementPanelGameObject::ShowOrder{
    "VicesOvercome",      "CompleteQuest",      "CollectOrbs",        "DealDamage",
    "DealCriticalDamage", "DefeatEnemies",      "DefeatBosses",       "DefeatSuperBosses",
    "CollectBones",       "ReachHeroLevel",     "LegacyBonus_0",      "LegacyBonus_1",
    "LegacyBonus_2",      "LegacyBonus_3",      "LegacyBonus_4",      "LegacyBonus_5",
    "CollectSymbols",     "CraftItemQuality_0", "CraftItemQuality_1", "CraftItemQuality_2",
    "CraftItemQuality_3", "CraftItemQuality_4", "CraftItemQuality_5", "CraftItemSlot_0",
    "CraftItemSlot_1",    "CraftItemSlot_2",    "CraftItemSlot_3",    "CraftItemSlot_4",
    "CraftItemSlot_5",    "CraftItemSlot_6",    "CraftItemSlot_7",    "CraftItemSlot_8",
    "CollectGems_0",      "CollectGems_1",      "CollectGems_2",      "CollectGems_3"};

// ---- details ----

void AchievementDetailsPanelGameObject::SetAchievement(std::shared_ptr<Simulation::Achievement> achievement,
                                                       const Engine::Sprite& foreground,
                                                       const Engine::Sprite& background) {
    // A null achievement leaves the current details as they are.
    if (achievement == nullptr) {
        return;
    }
    // Kept before anything is drawn, since OnEnabled redraws from it. Sharing ownership keeps the
    // achievement alive while it is shown here.
    CurrentAchievement = std::move(achievement);
    if (Background != nullptr) {
        Background->Picture = background;
    }
    // Both pictures get the same sprite: the grey one stays whole, and the coloured one is cut to
    // the progress by its fill amount.
    for (Engine::Image* image : {Gray, Color}) {
        if (image != nullptr) {
            image->Picture = foreground;
        }
    }
    ShowAchievementDetails(*CurrentAchievement);
}

void AchievementDetailsPanelGameObject::ShowAchievementDetails(const Simulation::Achievement& achievement) {
    if (Hint != nullptr) {
        Hint->SetActive(false);
    }
    // BuildDetails leaves these pictures inactive, so the first choice has to switch them on as it
    // hides the hint. Later choices repeat this without effect.
    for (Engine::Image* image : {Background, Gray, Color}) {
        if (image != nullptr) {
            image->GetNode().SetActive(true);
        }
    }
    if (Background != nullptr) {
        Background->Tint = Panels::AchievementTint(achievement);
    }
    if (NameText != nullptr) {
        NameText->SetText(Panels::AchievementTitle(achievement));
    }
    if (GoalText != nullptr) {
        GoalText->SetText(Panels::AchievementDescription(achievement));
    }
    if (ProgressText != nullptr) {
        ProgressText->SetText(Panels::AchievementProgressText(achievement));
    }
    if (Color != nullptr) {
        Color->SetFillAmount(static_cast<float>(achievement.Percentage()));
    }
}

void AchievementDetailsPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    // Progress may have moved on while the panel was disabled, so the texts, tint and fill are
    // read again. Before the first choice there is nothing to draw and the hint stays.
    if (CurrentAchievement != nullptr) {
        ShowAchievementDetails(*CurrentAchievement);
    }
}

// ---- badges and rows ----

void AchievementButtonGameObject::OnClick() {
    // A badge whose level has no achievement stays unbound, and a click on it does nothing.
    if (AchievementDetailsPanelGameObject != nullptr && Achievement != nullptr) {
        AchievementDetailsPanelGameObject->SetAchievement(Achievement, ForegroundSprite, BackgroundSprite);
    }
}

// ---- the panel ----

void AchievementPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    BuildAchievementContainers();
}

void AchievementPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    UpdateAchievementContainers();
}

void AchievementPanelGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // The phone shows and hides its screens by scale as well: a screen that comes into view is redrawn.
    const bool shown = Panels::IsShownOnScreen(GetNode());
    // Refreshes only on the frame where the screen goes from hidden to shown. While it stays in
    // view the badges are not redrawn here, so progress made meanwhile appears at the next
    // showing.
    if (shown && !WasShown) {
        UpdateAchievementContainers();
    }
    WasShown = shown;
}

void AchievementPanelGameObject::BuildAchievementContainers() {
    const auto& achievements = Managers::AchievementManager::Instance().Achievements();
    // An empty list returns before Built is set, so a later showing tries again. Once Built is set
    // the rows are never bound anew, and an achievement added to the manager's list afterwards
    // gets no badge.
    if (Built || achievements.empty()) {
        return;
    }
    Built = true;
    // Grouped by composite key, each group in ascending level (equal levels keep their list order).
    std::vector<std::shared_ptr<Simulation::Achievement>> ordered(achievements.begin(), achievements.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->Level < b->Level; });
    std::map<std::string, std::vector<std::shared_ptr<Simulation::Achievement>>, std::less<>> groups;
    for (const auto& achievement : ordered) {
        groups[achievement->CompositeKey()].push_back(achievement);
    }
    // Rows already listed are kept; otherwise they are gathered from below Content. They are
    // matched to ShowOrder by index, so they have to be found in the order in which the builder
    // added them.
    if (Content != nullptr && AchievementFiveContainers.empty()) {
        AchievementFiveContainers =
            Content->GetNode().FindAllInDescendants<AchievementFiveContainerGameObject>(true);
    }
    // The shorter of the two bounds the loop, so missing rows leave the last keys unshown and
    // extra rows stay unbound.
    const std::size_t rows = std::min(ShowOrder.size(), AchievementFiveContainers.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const auto group = groups.find(ShowOrder[i]);
        if (group == groups.end()) {
            continue;
        }
        // The level is the badge's place in the row, so a group with levels 0 and 2 leaves place 1
        // unbound. When two achievements share a key and a level, the later one in the manager's
        // list takes the badge.
        for (const auto& achievement : group->second) {
            // A row has five places, and any other level would index past them.
            if (achievement->Level < 0 || achievement->Level > 4) {
                continue;
            }
            AchievementButtonGameObject* badge =
                AchievementFiveContainers[i]
                    ->AchievementButtons[static_cast<std::size_t>(achievement->Level)];
            if (badge == nullptr) {
                continue;
            }
            const auto [background, foreground] = Panels::AchievementSprites(*achievement);
            badge->Achievement = achievement;
            badge->Background->Picture = background;
            badge->Background->Tint = Panels::AchievementTint(*achievement);
            badge->Gray->Picture = foreground;
            badge->Foreground->Picture = foreground;
            // The sprites are kept on the badge as well as in its images, because OnClick passes
            // them on to the details panel.
            badge->ForegroundSprite = foreground;
            badge->BackgroundSprite = background;
            badge->AchievementDetailsPanelGameObject = AchievementDetailsPanel;
        }
    }
}

void AchievementPanelGameObject::UpdateAchievementContainers() {
    // The list is adopted at start-up; a panel made before that binds its rows on the first showing.
    BuildAchievementContainers();
    for (auto* row : AchievementFiveContainers) {
        // Places with no badge or no achievement are passed over. The sprites were set at binding
        // and do not change, so only the fill and the tint are renewed.
        for (auto* badge : row->AchievementButtons) {
            if (badge == nullptr || badge->Achievement == nullptr) {
                continue;
            }
            badge->Foreground->SetFillAmount(static_cast<float>(badge->Achievement->Percentage()));
            badge->Background->Tint = Panels::AchievementTint(*badge->Achievement);
        }
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::AchievementPanel

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene::AchievementPanel;
using Theme::TextStyle;

constexpr float BadgeSize = 112;
constexpr float BadgeGap = 20;
// The 18 units beyond the badge's 112 make each row 130 high.
constexpr float RowHeight = BadgeSize + 18;

// Background, grey under-picture and the part filled by progress, stacked in one square.
struct BadgeImages {
    Engine::Image* Background = nullptr;
    Engine::Image* Gray = nullptr;
    Engine::Image* Filled = nullptr;
};

// Makes the three pictures without sprites, for the holder of a list badge and for the large one
// in the details. The sprites come later, at binding or at a click.
BadgeImages BadgePictures(Engine::Node& holder) {
    BadgeImages images;
    images.Background = &Theme::Picture(holder, {.Stretch = true}, Engine::Sprite{}, "Background");
    images.Gray = &Theme::Picture(holder, {.Stretch = true}, Engine::Sprite{}, "Gray");
    images.Gray->Grey = true;
    images.Gray->Tint = {0.55F, 0.55F, 0.55F, 1};
    images.Filled = &Theme::Picture(holder, {.Stretch = true}, Engine::Sprite{}, "Foreground");
    images.Filled->Kind = Engine::ImageKind::Filled;
    images.Filled->Fill = Engine::FillMethod::Vertical;
    for (Engine::Image* image : {images.Background, images.Gray, images.Filled}) {
        // The pictures cover the whole holder, so they must let the pointer through to the clear
        // image that the list badges use for touch.
        image->TakesPointer = false;
    }
    return images;
}

AchievementDetailsPanelGameObject& BuildDetails(Engine::Node& screen) {
    Engine::Image& page = Theme::ParchmentPanel(
        screen, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-20, 0}, .Size = {620, 760}}, "Details");
    Engine::Node& node = page.GetNode();
    auto& details = node.Add<AchievementDetailsPanelGameObject>();
    Engine::Node& badge = Theme::Group(
        node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {240, 240}}, "Badge");
    const BadgeImages images = BadgePictures(badge);
    details.Background = images.Background;
    details.Gray = images.Gray;
    details.Color = images.Filled;
    // Without a chosen achievement these have no sprite to show, so they stay off until
    // ShowAchievementDetails switches them on.
    for (Engine::Image* image : {images.Background, images.Gray, images.Filled}) {
        image->GetNode().SetActive(false);
    }
    details.NameText = &Theme::Label(
        node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -300}, .Size = {560, 130}}, "",
        TextStyle::InkHeading, "Name");
    details.NameText->Align = Engine::TextAlign::Centre;
    details.GoalText = &Theme::Label(
        node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -450}, .Size = {540, 160}}, "",
        TextStyle::InkBody, "Goal");
    details.GoalText->Align = Engine::TextAlign::Centre;
    details.ProgressText =
        &Theme::Label(node, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 50}, .Size = {540, 70}},
                      "", TextStyle::InkHeading, "Progress");
    details.ProgressText->Align = Engine::TextAlign::Centre;
    details.ProgressText->FontName = Theme::Fonts::BodyBold;
    Engine::Text& hint = Theme::Label(node, {.Anchor = {0.5F, 0.5F}, .Offset = {0, 0}, .Size = {520, 300}},
                                      Theme::UiText("Text_Achievements_Choose"), TextStyle::InkBody, "Hint");
    hint.Align = Engine::TextAlign::Centre;
    details.Hint = &hint.GetNode();
    return details;
}

} // namespace

void BuildAchievementsScreen(Engine::Node& phoneScreen) {
    // Built while inactive, so that every hook finds its links made.
    Engine::Node& screen = Theme::Group(phoneScreen, {.Stretch = true}, "Achievements");
    screen.SetActive(false);
    // The badge sheets are loaded by the picture object, which comes first.
    screen.Add<GameObjects::CombatScene::AchievementImageGameObject>();
    AchievementDetailsPanelGameObject& details = BuildDetails(screen);

    Engine::Image& well = Theme::Well(
        screen, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {20, 0}, .Size = {800, 760}}, "Badges");
    Theme::ScrollArea scroll = Theme::Scroll(well.GetNode(), {.Stretch = true, .Inset = 12}, "BadgeList");
    Engine::Node& content = scroll.Content->GetNode();
    auto& column = *content.Get<Engine::ColumnLayout>();
    column.Inset = {.Left = 0, .Right = 0, .Top = 16, .Bottom = 16};

    // The panel is added before the rows because each badge below is given the address of its
    // MenuScroll. Content and the details link must be set before the screen is activated, since
    // binding reads both.
    auto& panel = screen.Add<AchievementPanelGameObject>();
    panel.Content = scroll.Content;
    panel.AchievementDetailsPanel = &details;

    for (std::size_t r = 0; r < AchievementPanelGameObject::ShowOrder.size(); ++r) {
        Engine::Node& row = Theme::Group(content, {.Size = {760, RowHeight}}, "Row" + std::to_string(r));
        auto& container = row.Add<AchievementFiveContainerGameObject>();
        // Five levels, one for each place in the container's AchievementButtons.
        for (std::size_t level = 0; level < 5; ++level) {
            // Badges step by 112 + 20 = 132 units: their left edges are at 62, 194, 326, 458 and
            // 590, and the last ends at 702 in a row 760 wide.
            const float x = 62 + static_cast<float>(level) * (BadgeSize + BadgeGap);
            Engine::Node& holder = row.AddChild("Level" + std::to_string(level));
            Theme::Place(
                holder,
                {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {x, 0}, .Size = {BadgeSize, BadgeSize}});
            // A clear picture takes the touch over the whole badge.
            auto& touch = holder.Add<Engine::Image>();
            touch.Tint = Engine::Color::Clear();
            auto& button = holder.Add<Engine::Button>();
            // The button's looks go to the clear image, so hovering and pressing do not overwrite
            // the level tint on the badge's own pictures.
            button.Target = &touch;
            const BadgeImages images = BadgePictures(holder);
            auto& badge = holder.Add<AchievementButtonGameObject>();
            badge.Background = images.Background;
            badge.Gray = images.Gray;
            badge.Foreground = images.Filled;
            // The capture refers to the badge component itself, not to a local copy, so it
            // outlives this loop. Button and badge sit on the same node, and the badge must not be
            // removed while the button can still be clicked.
            button.AddListener([&badge] { badge.OnClick(); });
            // The row index and the row count are passed for every badge, so the five badges of
            // one row share the same position in the list.
            MakeRecordSelectable(holder, scroll.View, static_cast<int>(r),
                                 static_cast<int>(AchievementPanelGameObject::ShowOrder.size()),
                                 &panel.MenuScroll);
            container.AchievementButtons[level] = &badge;
        }
    }
    // Activated last: the panel looks for its rows below Content when it binds them, and by now
    // all 36 exist with their five badges linked. If the manager has no achievements yet, binding
    // waits for a later showing.
    screen.SetActive(true);
}

} // namespace Brindlemoor::Panels
