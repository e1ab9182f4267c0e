/*
 * Builds the screen's node tree and fills it from the enemy roster and the current game world,
 * both of which are only read here. BuildBestiaryScreen makes the rows and links rows, details and
 * hint before it activates the screen; the panel then collects the rows and sorts the translated
 * names into them. A click goes from a row's button through its record to the panel, which swaps
 * the hint for the details and hands the kind on. The details refill their texts in one pass,
 * where a running counter shared by the gated lines decides which of them can be read.
 */
#include "panels/bestiary/BestiaryScreen.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/pantheon/RecordScreens.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/Theme.h"
#include "simulation/characters/EnemyAvailability.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene::BeastiaryPanel {
namespace {

constexpr const char* FaceSheet = "Images/Characters/Enemies/faces/big_faces";
constexpr const char* Locked = "???";
constexpr const char* Unmet = "?????";

// The result is null while there is no game world. It is fetched anew for each refresh and not
// kept, so a change of world shows up at the next one.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Without a translator the key itself comes back, so the rows then show and sort by the plain kind
// names. valueIndex picks one text among those under a key, which is how enum numbers turn into
// texts further down.
std::string Enemies(std::string_view key, int valueIndex = 0) {
    if (const auto* translator = Managers::TranslationManager::Instance().Translator()) {
        return translator->Translate("ENEMIES", key, 0, valueIndex);
    }
    return std::string(key);
}

std::string WithoutBrackets(std::string text) {
    std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
    return text;
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty: it would match at every position and the
    // loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines) {
        joined += line;
        joined += '\n';
    }
    // Texts built from lines drop their final line break.
    if (!joined.empty()) {
        // An empty list leaves the string empty, where pop_back would be undefined behaviour.
        joined.pop_back();
    }
    return joined;
}

// Letters compare without regard to case, as a reader orders names; ties fall back to the bytes.
bool NameBefore(const std::string& a, const std::string& b) {
    // std::tolower is undefined for negative values, and plain char may be signed, so each byte
    // passes through unsigned char first.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool before =
        std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
            return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
        });
    const bool after =
        std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
            return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
        });
    // Names that differ only in case are neither before nor after each other, and the bytes
    // decide: "Apple" comes before "apple" because 'A' is 65 and 'a' is 97. This keeps the order
    // strict, as std::stable_sort requires.
    return before || (!after && a < b);
}

int DefeatCount(const Simulation::GameWorld* world, const Simulation::EnemyAvailability& kind) {
    if (world == nullptr) {
        return 0;
    }
    // A kind without an entry in the table counts as 0 defeats.
    const int* count = world->EnemiesDefeated.Find(kind.Name);
    return count == nullptr ? 0 : *count;
}

} // namespace

const std::array<Engine::Color, 2> EnemyNameRecordGameObject::BorderColors{{
    {128 / 255.0F, 128 / 255.0F, 128 / 255.0F, 1},
    {196 / 255.0F, 0, 0, 1},
}};

Engine::Color BorderColorFor(const Simulation::EnemyAvailability& kind) {
    return EnemyNameRecordGameObject::BorderColors[kind.SuperBoss ? 1 : 0];
}

Engine::Color InnerColorFor(Engine::Color border) {
    // Three quarters of each channel: the grey 128 becomes 96 and the red 196 becomes 147. Alpha
    // is set to 1 and not taken from the border.
    return {border.R * 0.75F, border.G * 0.75F, border.B * 0.75F, 1};
}

// ---- a name row ----

void EnemyNameRecordGameObject::SetEnemyAvailability(BeastiaryPanelGameObject* panel,
                                                     const Simulation::EnemyAvailability* enemyAvailability,
                                                     bool showText) {
    // Cleared before the null check, so a row that is handed no kind ignores clicks even though it
    // keeps its earlier Panel and EnemyAvailability.
    ShowText = false;
    if (enemyAvailability == nullptr) {
        return;
    }
    Panel = panel;
    EnemyAvailability = enemyAvailability;
    ShowText = showText;
    const Engine::Color border = BorderColorFor(*enemyAvailability);
    if (Border != nullptr) {
        Border->Tint = border;
    }
    if (InnerPanel != nullptr) {
        InnerPanel->Tint = InnerColorFor(border);
    }
    if (Text != nullptr) {
        Text->SetText(showText ? Enemies(enemyAvailability->Name) : Unmet);
        Text->Tint = showText ? Theme::Colors::Cream : Theme::Colors::BrassLight;
    }
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->SetInteractable(showText);
    }
}

void EnemyNameRecordGameObject::OnClick() {
    // ShowText is tested here as well as through the button's interactable state, so an unmet kind
    // does not open even if OnClick is called by another route.
    if (Panel != nullptr && EnemyAvailability != nullptr && ShowText) {
        Panel->SetEnemyAvailability(EnemyAvailability);
    }
}

// ---- the details ----

void BeastiaryDetailsPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    DoTranslation();
}

// Sets the unlock limit, frame and portrait of a kind, then has DoTranslation write the texts. A
// null kind leaves the previous one in place.
void BeastiaryDetailsPanelGameObject::SetEnemyAvailability(
    const Simulation::EnemyAvailability* enemyAvailability) {
    if (enemyAvailability == nullptr) {
        return;
    }
    EnemyAvailability = enemyAvailability;
    const Simulation::GameWorld* world = CurrentWorld();
    // The limit is taken only here, so new defeats unlock lines when this method runs again, not
    // through DoTranslation alone. Without a game world 2000 stands in for the defeats, enough for
    // 2000 / 25 + 1 = 81 lines, while the count shown is still 0.
    MaxDetailIndex = world == nullptr ? 2000 : DefeatCount(world, *enemyAvailability);
    const Engine::Color border = BorderColorFor(*enemyAvailability);
    if (Border != nullptr) {
        Border->Tint = border;
    }
    if (Inner != nullptr) {
        Inner->Tint = InnerColorFor(border);
    }
    if (FaceImage != nullptr) {
        const auto faces = Engine::Assets::Instance().LoadSheet(FaceSheet);
        // A negative index falls back to frame 0; one past the end of the sheet leaves the
        // portrait undrawn.
        const auto index = static_cast<std::size_t>(std::max(0, enemyAvailability->FaceIndex));
        const bool drawn = faces && index < faces->Count();
        FaceImage->Picture = drawn ? faces->Frame(index) : Engine::Sprite{};
        // A kind whose portrait is not drawn yet shows its frame empty rather than a blank square.
        FaceImage->SetEnabled(drawn);
    }
    DoTranslation();
}

std::string BeastiaryDetailsPanelGameObject::GetTextValue(const std::string& text) {
    if (MaxDetailIndex >= DEFEAT_SCALE * CurrentDetailIndex) {
        ++CurrentDetailIndex;
        return text;
    }
    IsCompleted = false;
    return Locked;
}

// Rewrites the texts of the current kind. The order of the GetTextValue calls is the order of
// unlocking: name, species, category and its details, ability and its details, zones, places.
// Moving, adding or dropping a call shifts the defeats that each later line needs.
void BeastiaryDetailsPanelGameObject::DoTranslation() {
    if (EnemyAvailability == nullptr) {
        return;
    }
    const Simulation::EnemyAvailability& kind = *EnemyAvailability;
    const int defeats = DefeatCount(CurrentWorld(), kind);
    // Both must be reset before the first GetTextValue call: the counter would otherwise go on
    // from the last pass, and IsCompleted is only ever turned off by a locked line.
    CurrentDetailIndex = 0;
    IsCompleted = true;
    const auto set = [](Engine::Text* text, std::string value) {
        if (text != nullptr) {
            text->SetText(std::move(value));
        }
    };

    set(HeaderText, GetTextValue(Enemies(kind.Name)));
    // The defeat count does not pass through the gate, so it can be read from the start and uses
    // up no unlock step.
    std::string defeated = Enemies("Text_Defeated_Count");
    ReplaceAll(defeated, "{Value}", Extensions::ToGameStringFormat(defeats));
    set(DefeatedCountText, defeated);

    std::vector<std::string> species;
    const auto flags = static_cast<int>(kind.EnemySpecial);
    for (const auto flag : EnumValues<Simulation::EnemySpecial>()) {
        // EnemySpecial is read as a set of bits, and each set flag takes a line and an unlock step
        // of its own. The text key contains the enumerator's name, so renaming an enumerator also
        // changes the key that is looked up.
        if (flag != Simulation::EnemySpecial::None && (flags & static_cast<int>(flag)) != 0) {
            species.push_back(GetTextValue(Enemies("Special_" + std::string(EnumName(flag)))));
        }
    }
    if (flags == 0) {
        species.push_back(GetTextValue(Enemies("Special_None")));
    }
    set(SpecialsText, JoinLines(species));

    // The numeric values of the enums select the texts, so their order has to match the order of
    // the translated values.
    const int category = static_cast<int>(kind.Category);
    const int ability = static_cast<int>(kind.Ability);
    set(CategroyText, GetTextValue(WithoutBrackets(Enemies("Category_Combat", category))));
    set(CategroyDetailsText, GetTextValue(Enemies("Category_Details", category)));
    set(AbilityText, GetTextValue(WithoutBrackets(Enemies("Ability_Combat", ability))));
    set(AbilityDetailsText, GetTextValue(Enemies("Ability_Details", ability)));

    std::vector<std::string> zones;
    for (const auto& zone : kind.Zones) {
        zones.push_back(GetTextValue(Enemies("Zone_" + zone)));
    }
    // An empty list means everywhere and still takes one step, as it does for the places below. A
    // kind with one species, one zone and one place thus has 8 gated lines, the last of which
    // opens at 7 * 25 = 175 defeats.
    if (zones.empty()) {
        zones.push_back(GetTextValue(Enemies("Zone_EVERY")));
    }
    set(FoundInText, JoinLines(zones));

    std::vector<std::string> places;
    for (const auto location : kind.Locations) {
        places.push_back(GetTextValue(Enemies("Text_Location_Names", static_cast<int>(location))));
    }
    if (places.empty()) {
        places.push_back(GetTextValue(Enemies("Text_Location_EVERY")));
    }
    set(ClimatesText, JoinLines(places));

    if (RequiredCountText != nullptr) {
        if (IsCompleted) {
            RequiredCountText->Tint = {0, 0.25F, 0, 1};
            RequiredCountText->SetText(Enemies("Text_Completed"));
        } else {
            std::string next = Enemies("Text_Defeat_For_Next");
            // With 60 defeats this gives 25 - 10 = 15, which leads to the next step at 75; with
            // exactly 50 it gives the full 25. The 25 written here is the same step as
            // DEFEAT_SCALE, and the two have to change together.
            ReplaceAll(next, "{Value}", std::to_string(25 - defeats % 25));
            RequiredCountText->Tint = Theme::Colors::Ink;
            RequiredCountText->SetText(std::move(next));
        }
    }
    // The column is laid out again because the lists have just changed their number of lines.
    if (Content != nullptr) {
        Engine::Layout::Rebuild(*Content);
    }
}

// ---- the panel ----

void BeastiaryPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    MakeList();
}

void BeastiaryPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    Shown();
}

void BeastiaryPanelGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // Acts only on the frame where the screen turns from hidden to shown, so the sort and the
    // translations are not repeated on every frame while it stays open.
    const bool shown = Panels::IsShownOnScreen(GetNode());
    if (shown && !WasShown) {
        Shown();
    }
    WasShown = shown;
}

// Setting the same kind again takes in the defeats counted since the last showing; with no kind
// chosen yet it hides the details and shows the hint.
void BeastiaryPanelGameObject::Shown() {
    SetEnemyAvailability(CurrentEnemyAvailability);
    ShowRecords();
}

// The rows have to exist below RecordList before this runs, since ShowRecords fills only the rows
// collected here.
void BeastiaryPanelGameObject::MakeList() {
    if (RecordList != nullptr) {
        EnemyNameRecordPanels = RecordList->GetNode().FindAllInDescendants<EnemyNameRecordGameObject>(true);
    }
    ShowRecords();
}

void BeastiaryPanelGameObject::ShowRecords() {
    const auto& roster = Managers::StatsManager::Instance().EnemyAvailabilities;
    // Each name is translated once for the sort.
    std::vector<std::pair<std::string, const Simulation::EnemyAvailability*>> sorted;
    sorted.reserve(roster.size());
    for (const auto& kind : roster) {
        // The address is that of the roster's own element, and rows and details keep it. The
        // roster must therefore not move or drop its elements while the screen is in use.
        sorted.emplace_back(Enemies(kind.Name), &kind);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return NameBefore(a.first, b.first); });
    const Simulation::GameWorld* world = CurrentWorld();
    int met = 0;
    for (std::size_t i = 0; i < EnemyNameRecordPanels.size(); ++i) {
        EnemyNameRecordGameObject* row = EnemyNameRecordPanels[i];
        // The rows are a fixed pool made with the screen and are handed kinds by position; those
        // left over are hidden. Row i can stand for another kind after a change of language,
        // because the names sort differently.
        if (i >= sorted.size()) {
            row->GetNode().SetActive(false);
            continue;
        }
        row->GetNode().SetActive(true);
        const auto* kind = sorted[i].second;
        // Without a game world every kind counts as unmet, met stays 0 and the hint shows its text
        // for an empty bestiary.
        const bool seen = world != nullptr && world->EnemiesEncountered.Contains(kind->Name);
        met += seen ? 1 : 0;
        row->SetEnemyAvailability(this, kind, seen);
    }
    if (HintText != nullptr) {
        HintText->SetText(Theme::UiText(met == 0 ? "Text_Bestiary_Empty" : "Text_Bestiary_Choose"));
    }
}

// Shows either the hint or the details, never both. A null kind hides the details but leaves
// CurrentEnemyAvailability as it was.
void BeastiaryPanelGameObject::SetEnemyAvailability(const Simulation::EnemyAvailability* enemyAvailability) {
    if (HintText != nullptr) {
        HintText->GetNode().SetActive(enemyAvailability == nullptr);
    }
    if (DetailsPanel == nullptr) {
        return;
    }
    if (enemyAvailability == nullptr) {
        DetailsPanel->GetNode().SetActive(false);
        return;
    }
    CurrentEnemyAvailability = enemyAvailability;
    DetailsPanel->GetNode().SetActive(true);
    DetailsPanel->SetEnemyAvailability(enemyAvailability);
}

} // namespace Brindlemoor::GameObjects::CombatScene::BeastiaryPanel

namespace Brindlemoor::Panels {
namespace {

using namespace GameObjects::CombatScene::BeastiaryPanel;
using Theme::TextStyle;

constexpr float RowWidth = 560;
constexpr float RowHeight = 96;

// Makes one left-aligned text of the scrolling column. It starts empty, and its text is set later
// by DoTranslation or Heading.
Engine::Text& Fact(Engine::Node& content, std::string name, TextStyle style = TextStyle::InkBody) {
    Engine::Text& text = Theme::Label(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {640, 44}}, "",
                                      style, std::move(name));
    text.ShrinkToFit = false;
    text.Align = Engine::TextAlign::Left;
    return text;
}

void Heading(Engine::Node& content, const char* key) {
    Engine::Text& text = Fact(content, std::string(key), TextStyle::InkHeading);
    text.FontSize = Theme::Sizes::Body;
    text.SetText(Theme::UiText(key));
}

// Builds the details page and links each text and picture to the component. The pointers are
// filled here, so the component must not be asked to show a kind before this returns.
BeastiaryDetailsPanelGameObject& BuildDetails(Engine::Node& screen) {
    Engine::Image& page = Theme::ParchmentPanel(
        screen, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-20, 0}, .Size = {840, 760}}, "Details");
    Engine::Node& node = page.GetNode();
    auto& details = node.Add<BeastiaryDetailsPanelGameObject>();

    // The portrait in a frame of the kind's colour, the name and the count beside it.
    Engine::Image& border =
        Theme::Picture(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {36, -36}, .Size = {200, 200}},
                       Engine::Sprite{}, "Border");
    border.PreserveAspect = false;
    // Each picture is nested in the one before, so the insets add up: the 200 wide border leaves
    // 184 for the inner field and 172 for the face. The first two have no sprite and get their
    // colour from the Tint set with each kind.
    Engine::Image& inner =
        Theme::Picture(border.GetNode(), {.Stretch = true, .Inset = 8}, Engine::Sprite{}, "Inner");
    inner.PreserveAspect = false;
    details.Border = &border;
    details.Inner = &inner;
    details.FaceImage =
        &Theme::Picture(inner.GetNode(), {.Stretch = true, .Inset = 6}, Engine::Sprite{}, "Face");
    // The portrait ends at 36 + 200 = 236, so the texts start at 264 and, being 540 wide, end at
    // 804, which leaves the same margin of 36 on the 840 wide page.
    details.HeaderText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {264, -44}, .Size = {540, 70}}, "",
                      TextStyle::InkHeading, "Name");
    details.HeaderText->Align = Engine::TextAlign::Left;
    details.DefeatedCountText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {264, -120}, .Size = {540, 48}}, "",
                      TextStyle::InkBody, "Defeated");
    details.DefeatedCountText->Align = Engine::TextAlign::Left;
    details.RequiredCountText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {264, -168}, .Size = {540, 84}}, "",
                      TextStyle::InkBody, "Required");
    details.RequiredCountText->Align = Engine::TextAlign::Left;
    details.RequiredCountText->FontName = Theme::Fonts::BodyBold;

    // The facts scroll below, each under its heading.
    Theme::ScrollArea facts = Theme::Scroll(
        node, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 30}, .Size = {760, 440}}, "Facts");
    Engine::Node& content = facts.Content->GetNode();
    // The layout is dereferenced unchecked: Theme::Scroll has to supply a ColumnLayout on its
    // content.
    auto& column = *content.Get<Engine::ColumnLayout>();
    column.Spacing = 6;
    column.Inset = {.Left = 8, .Right = 8, .Top = 0, .Bottom = 12};
    details.Content = facts.Content;
    // The column is filled from the top in the order in which DoTranslation unlocks the lines, so
    // the readable lines stand above the locked ones. Keep the two orders alike.
    Heading(content, "Text_Bestiary_Species");
    details.SpecialsText = &Fact(content, "Species");
    Heading(content, "Text_Bestiary_Category");
    details.CategroyText = &Fact(content, "Category");
    details.CategroyText->FontName = Theme::Fonts::BodyBold;
    details.CategroyDetailsText = &Fact(content, "CategoryDetails");
    Heading(content, "Text_Bestiary_Ability");
    details.AbilityText = &Fact(content, "Ability");
    details.AbilityText->FontName = Theme::Fonts::BodyBold;
    details.AbilityDetailsText = &Fact(content, "AbilityDetails");
    Heading(content, "Text_Bestiary_FoundIn");
    details.FoundInText = &Fact(content, "FoundIn");
    Heading(content, "Text_Bestiary_Climates");
    details.ClimatesText = &Fact(content, "Climates");
    return details;
}

} // namespace

void BuildBestiaryScreen(Engine::Node& phoneScreen) {
    // Built while inactive, so that every hook finds its links made.
    Engine::Node& screen = Theme::Group(phoneScreen, {.Stretch = true}, "Bestiary");
    screen.SetActive(false);
    BeastiaryDetailsPanelGameObject& details = BuildDetails(screen);
    // The hint shares its centre with the details page, 440 from the right edge: 100 + 680 / 2
    // here and 20 + 840 / 2 there. One thus takes the other's place.
    Engine::Text& hint = Theme::Label(
        screen, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-100, 0}, .Size = {680, 300}}, "",
        TextStyle::Body, "Hint");
    hint.Align = Engine::TextAlign::Centre;

    Engine::Image& well = Theme::Well(
        screen, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {20, 0}, .Size = {600, 760}}, "Kinds");
    Theme::ScrollArea list = Theme::Scroll(well.GetNode(), {.Stretch = true, .Inset = 12}, "KindList");
    Engine::Node& content = list.Content->GetNode();
    auto& column = *content.Get<Engine::ColumnLayout>();
    // The well is 600 wide; less 12 on both sides for the scroll area and 8 on both sides here,
    // 560 remain, which is RowWidth.
    column.Spacing = 10;
    column.Inset = {.Left = 8, .Right = 8, .Top = 8, .Bottom = 8};

    auto& panel = screen.Add<BeastiaryPanelGameObject>();
    panel.DetailsPanel = &details;
    panel.RecordList = list.Content;
    panel.HintText = &hint;

    Engine::ScrollView* view = list.View;
    // One row a kind of the roster.
    const std::size_t rows =
        std::max<std::size_t>(1, Managers::StatsManager::Instance().EnemyAvailabilities.size());
    for (std::size_t i = 0; i < rows; ++i) {
        Engine::Node& row = content.AddChild("Kind" + std::to_string(i));
        Theme::Place(row, {.Size = {RowWidth, RowHeight}});
        auto& border = row.Add<Engine::Image>();
        border.Picture = Theme::Sprites::Parchment();
        border.Kind = Engine::ImageKind::Sliced;
        auto& button = row.Add<Engine::Button>();
        button.Target = &border;
        Engine::Image& inner =
            Theme::Picture(row, {.Stretch = true, .Inset = 6}, Theme::Sprites::Parchment(), "Inner");
        inner.Kind = Engine::ImageKind::Sliced;
        inner.PreserveAspect = false;
        // The inner picture lies over the border image that the button targets, so it lets the
        // pointer through.
        inner.TakesPointer = false;
        Engine::Text& name = Theme::Label(row, {.Stretch = true, .Inset = 14}, "", TextStyle::Body, "Name");
        name.Align = Engine::TextAlign::Left;
        name.VerticalAlign = Engine::TextVerticalAlign::Middle;
        auto& record = row.Add<EnemyNameRecordGameObject>();
        record.Border = &border;
        record.InnerPanel = &inner;
        record.Text = &name;
        // record is a reference to the component, so the lambda refers to the component itself and
        // stays valid after this pass of the loop. Button and record sit on the same row node.
        button.AddListener([&record] { record.OnClick(); });
        MakeRecordSelectable(row, view, static_cast<int>(i), static_cast<int>(rows), &panel.MenuScroll);
    }
    // Activation comes last because the panel's hooks need the finished rows and the links to
    // details, list and hint.
    screen.SetActive(true);
}

} // namespace Brindlemoor::Panels
