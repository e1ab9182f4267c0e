/*
 * Runs the rows that show and change a binding. A click leads to StartListening, which remembers
 * the current bindings, opens the prompt and starts an Engine::Rebinding; its signals come back to
 * Mapped or straight to EndListening, and OnFrame takes the prompt down a little later. Rows
 * redraw in Refresh when InputHelper signals a change, while the subclasses choose the device and
 * how the prompt opens. A count shared by the rows records that a rebinding is under way.
 */
#include "shell/input/ControlMapper.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/input/BindingStore.h"
#include "shell/input/ButtonIcons.h"
#include "shell/input/ControlRemapping.h"
#include "shell/input/InputHelper.h"
#include "translation/TranslationManager.h"

namespace Brindlemoor::GameObjects::GameOptions {
namespace {

using Managers::InputHelper;
using Simulation::Input::ActionId;

constexpr float RebindTimeOut = 5;
constexpr float PromptCloseDelay = 0.2F;

std::string Translate(std::string_view category, std::string_view key, int value) {
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    return translator == nullptr ? std::string(key) : translator->Translate(category, key, 0, value);
}

} // namespace

// The label has to be looked up before SetActionText, which does nothing without one. Cell must
// already be set here, or clicks are not wired to the row.
void ControlMapperGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    ActionLabel = GetNode().FindInDescendants<Engine::Text>(true);
    if (Cell != nullptr) {
        Cell->AddListener([this] { OnPointerClick(); });
    }
    SetActionText();
}

// Changes signalled while the row was disabled did not reach it, so it redraws once after
// connecting.
void ControlMapperGameObject::OnEnabled() {
    auto& helper = InputHelper::Instance();
    KeyLink = helper.KeyMappingsChanged.Connect([this](InputHelper&) { Refresh(); });
    PadLink = helper.JoystickMappingChanged.Connect([this](InputHelper&) { Refresh(); });
    Refresh();
}

void ControlMapperGameObject::OnDisabled() {
    KeyLink.Disconnect();
    PadLink.Disconnect();
}

// The action's id goes along as the value: a one-way Attack asks for "Action_Texts" with 2.
// IsPositive counts only when IsDualAxis is set.
void ControlMapperGameObject::SetActionText() {
    if (ActionLabel == nullptr) {
        return;
    }
    const char* key = !IsDualAxis  ? "Action_Texts"
                      : IsPositive ? "Action_Texts_Positive"
                                   : "Action_Texts_Negative";
    ActionLabel->SetText(Translate("INPUT", key, ActionId(GameAction)));
}

int& ControlMapperGameObject::BusyRows() {
    static int rows = 0;
    return rows;
}

bool ControlMapperGameObject::AnyListening() {
    return BusyRows() > 0;
}

// Acts only on a change, so a row counts once however often it is set busy, and the shared count
// cannot drop below zero.
void ControlMapperGameObject::SetBusy(bool busy) {
    if (busy != Busy) {
        Busy = busy;
        BusyRows() += busy ? 1 : -1;
    }
}

// The count outlives the row, so a row destroyed while busy has to give its share back or
// AnyListening would stay true. The links go before the Rebinding, so nothing it signals while
// being destroyed reaches this row.
void ControlMapperGameObject::OnDestroyed() {
    SetBusy(false);
    RebindLinks.Clear();
    Listening.reset();
    BaseGameObject::OnDestroyed();
}

bool ControlMapperGameObject::IsListening() const {
    return Listening != nullptr && Listening->IsListening();
}

void ControlMapperGameObject::OnPointerClick() {
    StartListening();
}

void ControlMapperGameObject::Refresh() {
    if (CellText == nullptr) {
        return;
    }
    auto& helper = InputHelper::Instance();
    const int action = ActionId(GameAction);
    if (Controller() == nullptr) {
        CellText->SetText("");
    } else if (Controller()->Type == Engine::ControllerType::Keyboard) {
        CellText->SetText(
            helper.GetKeyTextForAction(InputHelper::PLAYER_0_ID, action, IsDualAxis, IsPositive));
    } else {
        CellText->SetText(
            helper.GetJoystickNameForAction(InputHelper::PLAYER_0_ID, action, IsDualAxis, IsPositive));
    }
}

// Every reason to refuse is checked before anything is stored, so an early return leaves the row
// as it was. An action without a binding on this device is refused, because the Rebinding is told
// which one to replace.
void ControlMapperGameObject::StartListening() {
    if (IsListening()) {
        return;
    }
    auto& helper = InputHelper::Instance();
    Engine::Player* player = helper.GetPlayer(InputHelper::PLAYER_0_ID);
    Engine::InputDevice* controller = Controller();
    if (controller == nullptr || player == nullptr) {
        return;
    }
    const Engine::ElementMap* element = helper.GetActionElementMapForAction(
        controller, InputHelper::PLAYER_0_ID, ActionId(GameAction), IsDualAxis, IsPositive);
    if (element == nullptr) {
        return;
    }
    Engine::ControllerMap* map = player->Map(*controller, 0, 0);
    if (map == nullptr) {
        return;
    }
    // Copies, because the map changes during the rebinding and SwapConflicts later needs the state
    // from before it.
    Old = *element;
    Before = map->Elements();
    Device = controller;

    RebindLinks.Clear();
    Listening = std::make_unique<Engine::Rebinding>();
    Listening->TimeOut = RebindTimeOut;
    RebindLinks += Listening->Mapped.Connect([this](const Engine::ElementMap& bound) { Mapped(bound); });
    RebindLinks += Listening->Cancelled.Connect([this] { EndListening(); });
    RebindLinks += Listening->Failed.Connect([this](const std::string&) { EndListening(); });
    RebindLinks += Listening->TimedOut.Connect([this] { EndListening(); });
    RebindLinks += Listening->Stopped.Connect([this] { EndListening(); });

    SetBusy(true);
    if (PleaseSelectPanel != nullptr) {
        if (auto* prompt = PleaseSelectPanel->GetNode().FindInDescendants<Engine::Text>(true)) {
            const std::string name = ActionLabel == nullptr ? std::string() : ActionLabel->Content();
            prompt->SetText(Translate("UI", "Text_Controls_Press", 0) + "\n" + name);
        }
        PleaseSelectPanel->GetNode().SetActive(true);
        OpenPrompt();
    }
    // A two-way action is rebound one half at a time: with IsDualAxis set and IsPositive false,
    // only the negative range is asked for.
    const Engine::AxisRange range = !IsDualAxis  ? Engine::AxisRange::Full
                                    : IsPositive ? Engine::AxisRange::Positive
                                                 : Engine::AxisRange::Negative;
    Listening->Start({.Device = controller,
                      .CategoryId = 0,
                      .LayoutId = 0,
                      .ActionId = Old.ActionId,
                      .ReplaceId = Old.Id,
                      .ActionRange = range});
}

// The swap comes first so that the notifications and the save work with the exchanged bindings.
// Both notifications go out whichever device was rebound.
void ControlMapperGameObject::Mapped(const Engine::ElementMap& bound) {
    auto& helper = InputHelper::Instance();
    if (Engine::Player* player = helper.GetPlayer(InputHelper::PLAYER_0_ID);
        player != nullptr && Device != nullptr) {
        if (Engine::ControllerMap* map = player->Map(*Device, 0, 0)) {
            Managers::SwapConflicts(*map, Before, Old, bound);
        }
    }
    helper.OnJoystickMappingChanged();
    helper.OnKeyMappingsChanged();
    PadwiseExtension::JsonUserDataStore::Instance().Save();
    EndListening();
}

// Hides the prompt and starts the delay; OnFrame does the closing. A second call merely restarts
// the delay. Listening is left alone because this runs inside one of its signals, and resetting it
// would destroy the sender.
void ControlMapperGameObject::EndListening() {
    if (PleaseSelectPanel != nullptr && PleaseSelectPanel->GetNode().IsSelfActive()) {
        PleaseSelectPanel->GetNode().SetActive(false);
    }
    Closing = PromptCloseDelay;
}

void ControlMapperGameObject::OnFrame(const Engine::FrameTime& time) {
    if (Closing <= 0) {
        return;
    }
    Closing -= time.UnscaledDelta;
    if (Closing <= 0) {
        Closing = 0;
        if (PleaseSelectPanel != nullptr) {
            Managers::OverlayManager::Instance().ClosePanel(PleaseSelectPanel, false);
        }
        SetBusy(false);
    }
}

Engine::InputDevice* TextControlMapItemGameObject::Controller() const {
    return InputHelper::Instance().GetKeyboardForPlayer(InputHelper::PLAYER_0_ID);
}

void TextControlMapItemGameObject::OpenPrompt() {
    Managers::OverlayManager::Instance().OpenPanel(PleaseSelectPanel, false);
}

Engine::InputDevice* JoystickControlMapItemGameObject::Controller() const {
    return InputHelper::Instance().GetConnectedJoystick(InputHelper::PLAYER_0_ID);
}

// Closes before opening, since after an earlier attempt the panel is not handed to ClosePanel
// until the delay in OnFrame has run out.
void JoystickControlMapItemGameObject::OpenPrompt() {
    auto& overlays = Managers::OverlayManager::Instance();
    overlays.ClosePanel(PleaseSelectPanel, false);
    overlays.OpenPanel(PleaseSelectPanel, false);
}

// The base call has to come first: it writes the element's name and would otherwise undo the
// clearing below. IsShown is read after SetImage so that it speaks of the new picture.
void JoystickControlMapItemGameObject::Refresh() {
    ControlMapperGameObject::Refresh();
    if (Icon != nullptr) {
        if (auto* picture = Icon->GetNode().Get<JoystickMenu::JoysticButtonImageGameObject>()) {
            picture->InputAction = GameAction;
            picture->IsDualAxis = IsDualAxis;
            picture->IsPositive = IsPositive;
            picture->SetImage();
            // The element's name stands in for a picture the model does not have.
            if (CellText != nullptr && picture->IsShown()) {
                CellText->SetText("");
            }
        }
    }
}

void JoystickTabButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    OwnButton = GetNode().Get<Engine::Button>();
}

// Sets the state at once too, because a controller may have come or gone while the tab was
// disabled.
void JoystickTabButtonGameObject::OnEnabled() {
    PadLink =
        InputHelper::Instance().JoystickMappingChanged.Connect([this](InputHelper&) { SetButtonState(); });
    SetButtonState();
}

void JoystickTabButtonGameObject::OnDisabled() {
    PadLink.Disconnect();
}

void JoystickTabButtonGameObject::SetButtonState() {
    if (OwnButton != nullptr) {
        OwnButton->SetInteractable(InputHelper::Instance().GetConnectedJoystick(InputHelper::PLAYER_0_ID) !=
                                   nullptr);
    }
}

} // namespace Brindlemoor::GameObjects::GameOptions
