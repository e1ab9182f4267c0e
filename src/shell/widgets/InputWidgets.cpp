/*
 * Connects menu widgets to the input, overlay and hero services. The options button's static
 * functions find or create one panel, remembered through a shared handle, and pair showing its
 * node with opening it on the overlay stack. The input widgets poll WasTriggered and fire
 * keyPressEvent once the scene, button and top-panel checks have passed. The hero widgets
 * subscribe in AddEvents and redraw in DoUpdate, while the key text also follows changes of the
 * key mappings.
 */
#include "shell/widgets/InputWidgets.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/input/InputHelper.h"
#include "simulation/characters/Hero.h"
#include "support/ErrorLog.h"

#include <algorithm>
#include <stdexcept>

namespace Brindlemoor::GameObjects {

using Managers::InputHelper;
using Managers::OverlayManager;
using Simulation::Input::ActionId;

namespace {

// One handle for OptionsPanel and OpenOptionsPanel, built on first use. It outlives the scenes, so
// its target has to be checked at every use.
Engine::Handle<OptionsPanelGameObject>& PanelHandle() {
    static Engine::Handle<OptionsPanelGameObject> panel;
    return panel;
}

} // namespace

void OptionsPanelGameObject::Close() {
    ShowPanelNode(GetNode(), false);
    if (MainPanel != nullptr) {
        // Closing must give the pause back: a panel left on the stack would keep the game still.
        OverlayManager::Instance().ClosePanel(MainPanel, true);
    }
}

// Null means that there is no usable panel, and OpenOptionsPanel then builds a new one.
OptionsPanelGameObject* OptionsButtonGameObject::OptionsPanel() {
    OptionsPanelGameObject* panel = PanelHandle().Get();
    if (panel == nullptr || panel->IsDestroying()) {
        return nullptr;
    }
    // A panel of a scene that is no longer running does not count.
    return &panel->GetNode().GetScene() == Engine::Runtime::Instance().Current() ? panel : nullptr;
}

void OptionsButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        // ToggleOptionsPanel is static, so the listener captures nothing and does not depend on
        // this object's lifetime.
        button->SetListener([] { ToggleOptionsPanel(); });
    }
}

void OptionsButtonGameObject::OpenOptionsPanel() {
    if (IsAnySceneSwitching()) {
        return;
    }
    OptionsPanelGameObject* panel = OptionsPanel();
    if (panel == nullptr) {
        Engine::Scene* scene = Engine::Runtime::Instance().Current();
        auto* canvas = scene == nullptr ? nullptr : scene->FindObjectOfType<Engine::Canvas>();
        if (canvas == nullptr) {
            return;
        }
        Engine::Node* node =
            Engine::Runtime::Instance().Instantiate("Prefabs/UI/OptionsPanelPrefab", canvas->GetNode());
        panel = node == nullptr ? nullptr : node->FindInDescendants<OptionsPanelGameObject>(true);
        if (panel == nullptr) {
            return;
        }
        // Remembered only once the component was found, so later presses reuse this panel while
        // its scene runs.
        PanelHandle() = panel;
    }
    ShowPanelNode(panel->GetNode(), true);
    // Without a MainPanel the node is shown but takes no place on the overlay stack; Close makes
    // the same test.
    if (panel->MainPanel != nullptr) {
        OverlayManager::Instance().OpenPanel(panel->MainPanel, true);
    }
}

void OptionsButtonGameObject::ToggleOptionsPanel() {
    OptionsPanelGameObject* panel = OptionsPanel();
    if (panel != nullptr && IsPanelNodeShown(panel->GetNode())) {
        panel->Close();
        return;
    }
    OpenOptionsPanel();
}

bool OpenURLGameObject::OpenURL(std::string_view url) {
    return Engine::Platform::OpenLink(url);
}

// ---- key text ----

void InputKeyTextGameObject::OnCreated() {
    HeroEventGameObject::OnCreated();
    DoTranslation();
}

void InputKeyTextGameObject::OnEnabled() {
    HeroEventGameObject::OnEnabled();
    // Connected only while enabled, because the callback holds `this`. The redraw that follows
    // catches mapping changes that happened while the widget was disabled.
    Mappings = InputHelper::Instance().KeyMappingsChanged.Connect([this](InputHelper&) { DoTranslation(); });
    DoTranslation();
}

void InputKeyTextGameObject::OnDisabled() {
    HeroEventGameObject::OnDisabled();
    Mappings.Disconnect();
}

// Subscribes to nothing: the text depends on the key mappings, not on the hero's values.
void InputKeyTextGameObject::AddEvents(Simulation::Hero& /*hero*/) {}

void InputKeyTextGameObject::DoTranslation() {
    if (auto* text = FindOwnText(GetNode())) {
        text->SetText(InputHelper::Instance().GetKeyTextForAction(
            InputHelper::PLAYER_0_ID, ActionId(InputAction), IsDualAxis, IsPositive));
    }
}

// ---- input widgets ----

void DoSomethingOnSomeInputGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // A Parent set beforehand is kept. OnFrame compares it with the top panel.
    if (Parent == nullptr) {
        Parent = GetFirstOverlayParent();
    }
}

void DoSomethingOnSomeInputGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // WasTriggered is asked last because on the axis widget it starts the repeat delay; asked
    // first, a push during a scene switch would use that delay up.
    if (!keyPressEvent || !CanDoThing() || IsAnySceneSwitching() || !WasTriggered()) {
        return;
    }
    if (auto* button = GetNode().Get<Engine::Button>(); button != nullptr && !button->IsInteractable()) {
        return;
    }
    if (OverlayManager::Instance().IsTopPanel(Parent)) {
        keyPressEvent();
    }
}

bool DoSomethingOnButtonPressGameObject::WasTriggered() {
    return Engine::Input::Instance().GetPlayer().GetButtonDown(ActionId(InputAction));
}

bool DoSomethingOnAxisGameObject::WasTriggered() {
    if (RepeatTimer > 0) {
        return false;
    }
    const float value = Engine::Input::Instance().GetPlayer().GetAxis(ActionId(InputAction));
    // With DeadZone 0.5 and IsPositive false, -0.6 triggers and -0.4 does not. The bound itself
    // counts as pushed.
    if ((IsPositive && value >= DeadZone) || (!IsPositive && value <= -DeadZone)) {
        RepeatTimer = RepeatDelay;
        return true;
    }
    return false;
}

void DoSomethingOnAxisGameObject::OnFrame(const Engine::FrameTime& time) {
    // The base runs first, so the countdown begins in the frame that fired: 0.3 less a frame of
    // 0.02 leaves 0.28. A held axis fires again once the timer reaches 0, and unscaled time keeps
    // that pace apart from the game's speed.
    DoSomethingOnSomeInputGameObject::OnFrame(time);
    if (RepeatTimer > 0) {
        RepeatTimer = std::max(0.0F, RepeatTimer - time.UnscaledDelta);
    }
}

// ---- army rank ----

void HeroArmyRankImageGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.ArmyRankChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

void HeroArmyRankImageGameObject::DoUpdate(Simulation::Hero& hero) {
    auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/armyranks");
    if (sheet == nullptr || sheet->Count() == 0) {
        throw std::runtime_error("Could not find Army Rank sprites");
    }
    auto* image = GetNode().Get<Engine::Image>();
    if (image == nullptr) {
        return;
    }
    // A rank outside the sheet shows the nearest picture: with 10 frames, rank 12 gives frame 9
    // and rank -1 gives frame 0. The check for an empty sheet keeps `last` from being -1, for
    // which std::clamp is undefined.
    const auto last = static_cast<int>(sheet->Count()) - 1;
    image->Picture = sheet->Frame(static_cast<std::size_t>(std::clamp(hero.ArmyRank, 0, last)));
    image->SetNativeSize();
}

void HeroArmyRankTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.ArmyRankChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

void HeroArmyRankTextGameObject::DoUpdate(Simulation::Hero& hero) {
    if (auto* text = GetNode().Get<Engine::Text>()) {
        text->SetText(hero.ArmyRankTitle());
    }
}

// Fetches the title anew after a language change; without a hero the text stays as it is.
void HeroArmyRankTextGameObject::DoTranslation() {
    if (auto* hero = CurrentHero()) {
        DoUpdate(*hero);
    }
}

// ---- time of day ----

void TimeOfDayImageGameObject::SetTimeOfDay(Simulation::TimeOfDay timeOfDay) {
    auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/timeofday_symbols");
    if (sheet == nullptr || sheet->Count() == 0) {
        throw std::runtime_error("Could not find Time Of Day UI sprites");
    }
    auto* image = GetNode().Get<Engine::Image>();
    if (image == nullptr) {
        return;
    }
    using Simulation::TimeOfDay;
    // Six times share three frames: 0 for midday, 2 for midnight and 1 for the four between. A
    // combination of flags matches no case and leaves the picture unchanged.
    switch (timeOfDay) {
    case TimeOfDay::Dawn:
    case TimeOfDay::SunRise:
    case TimeOfDay::SunSet:
    case TimeOfDay::Dusk:
        image->Picture = sheet->Frame(1);
        break;
    case TimeOfDay::MidDay:
        image->Picture = sheet->Frame(0);
        break;
    case TimeOfDay::Midnight:
        image->Picture = sheet->Frame(2);
        break;
    default:
        break;
    }
}

} // namespace Brindlemoor::GameObjects
