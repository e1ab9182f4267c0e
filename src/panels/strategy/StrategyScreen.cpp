/*
 * Shows the auto-player's settings and writes the player's changes straight back to the current
 * game world. The objects keep no copy of the settings: on being enabled they read them from the
 * world into the lamp, the texts and the check boxes, and a press or a tick goes the other way.
 * BuildStrategyScreen makes the widgets, hands their pointers to the objects and only then
 * activates the page, because OnCreated already uses those pointers. Without a world the power
 * button reads as off and changes are dropped.
 */
#include "panels/strategy/StrategyScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/overlay/PhoneScreens.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"
#include "translation/TranslationManager.h"

#include <array>

namespace Brindlemoor::GameObjects::CombatScene::StrategyPanel {

namespace {

using Simulation::AutoPlayerOption;

// Null while there is no game world, so callers test it. They fetch it anew at each use and do not
// store it.
Simulation::GameWorld* World() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// The value picks one text within the entry. Without a translator the key itself is shown, so a
// label is not left blank.
std::string Translate(std::string_view category, std::string_view key, int value) {
    if (const auto* translator = Managers::TranslationManager::Instance().Translator()) {
        return translator->Translate(category, key, 0, value);
    }
    return std::string(key);
}

} // namespace

// The notice is decided once, at creation, and not at each opening. Without a world it stays
// hidden.
void StrategyScreenGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (NoHardcorePanel != nullptr) {
        const Simulation::GameWorld* world = World();
        NoHardcorePanel->SetActive(world != nullptr && world->IsHardcore);
    }
}

void StrategyPowerButtonGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    SetButtonColor();
}

// The plan is made on the first use if the world has none yet. The button is redrawn in either
// case, so without a world it goes on showing off.
void StrategyPowerButtonGameObject::TogglePower() {
    if (Simulation::GameWorld* world = World()) {
        auto& plan = world->GetOrCreateStrategyPlan();
        plan.IsStrategyModeOn = !plan.IsStrategyModeOn;
    }
    SetButtonColor();
}

// Serves enabling, toggling and a change of language alike. Drawing may itself create the plan,
// which is why the world is not const here.
void StrategyPowerButtonGameObject::SetButtonColor() {
    Simulation::GameWorld* world = World();
    const bool on = world != nullptr && world->GetOrCreateStrategyPlan().IsStrategyModeOn;
    // Value 0 of the entry is the text for off, value 1 the text for on.
    if (Text != nullptr) {
        Text->SetText(Translate("STRATEGY", "StrategyModeOn", on ? 1 : 0));
    }
    if (Lamp != nullptr) {
        Lamp->Tint = on ? Theme::Colors::Good : Theme::Colors::Danger;
    }
}

void AutoPlayerOptionPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (Toggle != nullptr) {
        // The new state passed by the event is ignored, since SetValue reads the toggle itself.
        // The connection is held in a member so that it lasts beyond this call.
        ToggleChanged = Toggle->Changed.Connect([this](bool) { SetValue(); });
    }
}

void AutoPlayerOptionPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    DoTranslation();
    // The stored flag itself, not whether the option is in force: the row shows the player's choice
    // also while the master switch is off or the game is hardcore.
    if (Simulation::GameWorld* world = World(); world != nullptr && Toggle != nullptr) {
        // Set without notice, because the Changed event would run SetValue and write the value
        // just read back into the world.
        Toggle->SetIsOnWithoutNotify(world->GetAutoPlayerOption(AutoPlayerOption));
    }
}

// The option's enum number selects its text, so the order of the enum and that of the translation
// entry must agree.
void AutoPlayerOptionPanelGameObject::DoTranslation() {
    if (LabelText != nullptr) {
        LabelText->SetText(Translate("OPTIONS", "AutoPlayerOptions", static_cast<int>(AutoPlayerOption)));
    }
}

void AutoPlayerOptionPanelGameObject::SetValue() {
    if (Simulation::GameWorld* world = World(); world != nullptr && Toggle != nullptr) {
        world->SetAutoPlayerOption(AutoPlayerOption, Toggle->IsOn());
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::StrategyPanel

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene::StrategyPanel;
using Simulation::AutoPlayerOption;

// The options the player sets here, in two columns: the fight's on the left, the choices between
// quests on the right. Skipping dialogues has no effect anywhere, so it has no row.
constexpr std::array<AutoPlayerOption, 6> FightOptions{
    AutoPlayerOption::AutoAttack,   AutoPlayerOption::AutoSkills,     AutoPlayerOption::AutoMoveMaze,
    AutoPlayerOption::AutoLevelpUp, AutoPlayerOption::AutoCraftItems, AutoPlayerOption::AutoManageRelics};
// The order in these arrays is the order of the rows from top to bottom.
constexpr std::array<AutoPlayerOption, 5> JourneyOptions{
    AutoPlayerOption::AutoCompleteQuest, AutoPlayerOption::AutoSelectQuest,
    AutoPlayerOption::AutoSelectRodent, AutoPlayerOption::SkipKingRodentScene,
    AutoPlayerOption::SkipReincarnationScene};

// This is the step from row to row. The box itself is 12 lower, 80, which leaves the gap between
// rows.
constexpr float RowHeight = 92;
constexpr float RowWidth = 660;

// Here x is the offset of the row's centre from the middle of the page, and y is its top edge,
// negative downwards.
void OptionRow(Engine::Node& parent, AutoPlayerOption option, float x, float y) {
    Engine::Toggle& toggle = Theme::CheckBox(
        parent,
        {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {x, y}, .Size = {RowWidth, RowHeight - 12}}, "",
        "Option" + std::to_string(static_cast<int>(option)));
    auto& row = toggle.GetNode().Add<AutoPlayerOptionPanelGameObject>();
    row.AutoPlayerOption = option;
    row.Toggle = &toggle;
    // Relies on the check box having a child named Label that carries the text; renaming that
    // child breaks this line.
    row.LabelText = toggle.GetNode().Find("Label")->Get<Engine::Text>();
}

} // namespace

void BuildStrategyScreen(Engine::Node& screen) {
    Engine::Node& page = Theme::Group(screen, {.Stretch = true}, "Strategy");
    // Wired while inactive, so that the objects wake up complete whenever the screen is built.
    page.SetActive(false);
    auto& strategy = page.Add<StrategyScreenGameObject>();

    Engine::Button& power = Theme::TextButton(
        page, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {640, 120}}, "",
        {.Kind = Theme::ButtonKind::Primary}, "Power");
    auto& switcher = power.GetNode().Add<StrategyPowerButtonGameObject>();
    switcher.Button = &power;
    switcher.Text = Theme::ButtonLabel(power);
    Engine::Image& lampWell = Theme::Well(
        power.GetNode(), {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {28, 0}, .Size = {56, 56}},
        "LampWell");
    Engine::Image& lamp =
        Theme::Picture(lampWell.GetNode(), {.Stretch = true, .Inset = 10}, Engine::Sprite{}, "Lamp");
    lamp.TakesPointer = false;
    switcher.Lamp = &lamp;
    // The lambda refers to the component that sits on the button's own node, not to a local copy.
    power.AddListener([&switcher] { switcher.TogglePower(); });

    for (std::size_t i = 0; i < FightOptions.size(); ++i) {
        // The left column is centred at -360 and spans -690 to -30, the right one 30 to 690, so 60
        // lie between them. The rows start at -200, below the power button's end at -160, and the
        // sixth is at -660.
        OptionRow(page, FightOptions[i], -RowWidth / 2 - 30, -200 - RowHeight * static_cast<float>(i));
    }
    for (std::size_t i = 0; i < JourneyOptions.size(); ++i) {
        OptionRow(page, JourneyOptions[i], RowWidth / 2 + 30, -200 - RowHeight * static_cast<float>(i));
    }

    // The hardcore notice covers the rows and takes their touches.
    Engine::Image& notice = Theme::Shade(page, "NoHardcore");
    Engine::Image& card = Theme::ParchmentPanel(notice.GetNode(), {.Size = {900, 300}}, "Notice");
    Theme::Label(card.GetNode(), {.Stretch = true, .Inset = 50}, Theme::UiText("Text_Strategy_Hardcore"),
                 Theme::TextStyle::InkBody, "Text")
        .Align = Engine::TextAlign::Centre;
    // Must be set before the page is activated below, since StrategyScreenGameObject reads it only
    // in OnCreated.
    strategy.NoHardcorePanel = &notice.GetNode();
    page.SetActive(true);
}

void RegisterStrategyScreen() {
    RegisterPhoneScreen(PhoneScreen::Strategy, BuildStrategyScreen);
}

} // namespace Brindlemoor::Panels
