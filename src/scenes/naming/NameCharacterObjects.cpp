/*
 * Lets the player type a hero's name and turns it into a saved world. The letter keys, clicked or
 * typed, edit one shared text, and the start object reads that text every frame to decide whether
 * its button may be pressed. A click copies the name and starts a worker, which builds the world,
 * installs it in GameWorldManager and saves it. The worker touches no widget: it reports through a
 * shared atomic flag, which the start object polls on the main thread to change scene or show a
 * message.
 */
#include "scenes/naming/NameCharacterObjects.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "scenes/main_menu/MainMenuObjects.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/input/InputHelper.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <cctype>

namespace Brindlemoor::GameObjects::NameCharacterScene {
namespace {

// The key of a letter or digit on the keyboard.
Engine::KeyCode KeyFor(char c) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF. Lowering first lets 'Q' and 'q' find the same key.
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'z') {
        // Relies on the key codes A to Z being consecutive, as the digits below must be: 'c' gives
        // A + 2.
        return static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::A) + (lower - 'a'));
    }
    if (lower >= '0' && lower <= '9') {
        return static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Digit0) + (lower - '0'));
    }
    if (lower == ' ') {
        return Engine::KeyCode::Space;
    }
    if (lower == '-') {
        return Engine::KeyCode::Minus;
    }
    return Engine::KeyCode::None;
}

} // namespace

void LetterEnterButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->AddListener([this] {
            if (!IsAnySceneSwitching()) {
                OnClick();
            }
        });
    }
}

void LetterEnterButtonGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // The delete key answers to the keyboard through its action, never by itself.
    if (IsDelete || TextOnPress.empty() || IsAnySceneSwitching() ||
        !Managers::OverlayManager::Instance().IsTopPanel(nullptr)) {
        return;
    }
    // The empty test above makes front() valid. Only the first character picks the key.
    const Engine::KeyCode key = KeyFor(TextOnPress.front());
    if (key != Engine::KeyCode::None && Engine::Input::Instance().KeyPressed(key)) {
        AddCharacter(true);
    }
}

bool LetterEnterButtonGameObject::AddCharacter(bool isKeyPress) {
    if (EnteredNameText == nullptr) {
        return false;
    }
    std::string name = EnteredNameText->Content();
    if (IsDelete) {
        if (name.empty()) {
            return false;
        }
        name.pop_back();
    } else {
        // Checked before adding: with 14 characters a one-letter key still fits and makes 15, with
        // 15 it is refused.
        if (static_cast<int>(name.size()) > MAX_NAME_LENGTH - 1) {
            return false;
        }
        std::string added = TextOnPress;
        // Shift counts for typed keys only; a clicked key adds its text as it stands. The change
        // is made on a copy, so TextOnPress keeps its case.
        if (isKeyPress && Engine::Input::Instance().ModifiersHeld(Engine::ModifierKeys::Shift)) {
            for (char& c : added) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        }
        name += added;
    }
    EnteredNameText->SetText(name);
    Theme::PlayUiSound("NameKey");
    return true;
}

void StartNewGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (EnteredNameText != nullptr) {
        EnteredNameText->SetText("");
    }
    if (Button != nullptr) {
        Button->SetInteractable(false);
        Button->AddListener([this] { OnClick(); });
    }
}

void StartNewGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // Skipped while Creating, or the button that OnClick disabled would come back on the next
    // frame.
    if (Button != nullptr && !Creating && EnteredNameText != nullptr) {
        Button->SetInteractable(EnteredNameText->Content().size() >= 3);
    }
    if (IsSceneSwitching) {
        return;
    }
    // Acquire pairs with the worker's release, so once an outcome is seen, the world the worker
    // installed is visible here too.
    const Outcome outcome = ReadyToContinue->load(std::memory_order_acquire);
    if (outcome == Outcome::None) {
        return;
    }
    // Cleared so that an outcome is handled once; a failed save would otherwise open its message
    // again every frame.
    ReadyToContinue->store(Outcome::None);
    switch (outcome) {
    case Outcome::Ready:
        SwitchScene("FirstStoryScene");
        break;
    case Outcome::SaveFailed: {
        // The new hero exists but is not on disk yet: the player is told and plays on; the next save
        // tries again.
        MainMenuScene::ShowMessage("Text_Naming_SaveFailed");
        // The callback may outlive this object, so it holds a handle and tests it. Creating stays
        // true meanwhile, which keeps both buttons disabled.
        OverlayPanelGameObject::SetOnHide([handle = Engine::Handle<StartNewGameObject>(this)] {
            if (handle) {
                handle->SwitchScene("FirstStoryScene");
            }
        });
        break;
    }
    case Outcome::CreationFailed:
        // Lets the player try again: the length test above enables the start button on the next
        // frame, but the back button has to be restored by hand.
        Creating = false;
        if (BackButton != nullptr) {
            BackButton->SetInteractable(true);
        }
        MainMenuScene::ShowMessage("Text_Naming_CreateFailed");
        break;
    case Outcome::None:
        break;
    }
}

void StartNewGameObject::OnClick() {
    if (Creating || IsAnySceneSwitching() || EnteredNameText == nullptr ||
        EnteredNameText->Content().size() < 3) {
        return;
    }
    Creating = true;
    if (Button != nullptr) {
        Button->SetInteractable(false);
    }
    if (BackButton != nullptr) {
        BackButton->SetInteractable(false);
    }
    const std::string name = EnteredNameText->Content();
    ReadyToContinue->store(Outcome::None);
    // Captures copies of the name and the shared pointer, not this, so the flag stays valid even
    // if the scene goes away first.
    BackgroundWork::Start("StartNewGameObject.OnClick", [name, flag = ReadyToContinue] {
        Outcome outcome = Outcome::CreationFailed;
        try {
            auto& worlds = Managers::GameWorldManager::Instance();
            auto world =
                std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
            world->CreateNewWorld(worlds.CurrentSaveSlot);
            world->Hero->Name = name;
            world->IsHardcore = worlds.IsHardcore;
            // Installed only when complete, so an exception before this line leaves the previous
            // world in place.
            worlds.GameWorld = std::move(world);
            outcome = worlds.SaveState() ? Outcome::Ready : Outcome::SaveFailed;
        } catch (...) {
            // Stored before rethrowing; without it the main thread would wait on None with both
            // buttons disabled.
            flag->store(Outcome::CreationFailed, std::memory_order_release);
            throw;
        }
        flag->store(outcome, std::memory_order_release);
    });
}

void TextEntryGameObject::OnEnabled() {
    Managers::InputHelper::Instance().BeginTextEntry();
}

void TextEntryGameObject::OnDisabled() {
    Managers::InputHelper::Instance().EndTextEntry();
}

} // namespace Brindlemoor::GameObjects::NameCharacterScene
