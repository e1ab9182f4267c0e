/*
 * Runs the intro of the main menu and the screen of save slots. In the intro a coordinator slides
 * the scenery left until the hill arrives or the player skips it, then shows the buttons and lets
 * lightning strike at random intervals. On the slot screen the choice lives in GameWorldManager's
 * CurrentSaveSlot, and the cards and buttons draw themselves from the slot summaries. Choosing a
 * slot starts a new hero or loads the saved one and resumes at the scene that fits its state.
 */
#include "scenes/main_menu/MainMenuObjects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ViceManager.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/input/GameAction.h"
#include "shell/widgets/Scenery.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"
#include "support/Extensions.h"
#include "translation/TranslationContainer.h"

#include <algorithm>
#include <stdexcept>

namespace Brindlemoor::GameObjects::MainMenuScene {

using Managers::GameWorldManager;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

namespace {

// Looks a slot up by its SaveGameId, not by its place in the list. The pointer leads into
// SavedGames, so it must not be kept across a change to that list. Null means there is no summary;
// callers that must tell an empty slot from a damaged one ask IsDamaged as well.
const Simulation::SaveGameInfo* SummaryOf(int slot) {
    for (const auto& info : GameWorldManager::Instance().SavedGames) {
        if (info.SaveGameId == slot) {
            return &info;
        }
    }
    return nullptr;
}

bool IsDamaged(int slot) {
    return GameWorldManager::Instance().GetSlotState(slot) == GameWorldManager::SlotState::Damaged;
}

// Input from the keyboard or a controller, for screens without a menu container of their own.
bool ActionPressed(GameAction action) {
    return Engine::Input::Instance().GetPlayer().GetButtonDown(ActionId(action));
}

} // namespace

void ShowMessage(const std::string& key) {
    OverlayPanelGameObject::ShowPanel(key);
    OverlayPanelGameObject::ShowContinueButton(true);
}

// ---- intro ----

float SceneCoordinatorGameObject::X(const Engine::Node* node) {
    return node == nullptr ? 0 : node->LocalPosition.X;
}

void SceneCoordinatorGameObject::MoveTransformAbsolute(Engine::Node* node, float x) {
    if (node != nullptr) {
        node->LocalPosition.X = x;
    }
}

// Moves a node left for a positive speed: at speed 3.375 and a dt of 0.1, an x of 2 becomes
// 1.6625. When minX is given, a node at or beyond it jumps to newX, or keeps the computed place if
// newX is absent. A null node is skipped.
void SceneCoordinatorGameObject::MoveTransform(Engine::Node* node, float speed, float dt,
                                               std::optional<float> minX, std::optional<float> newX) {
    if (node == nullptr) {
        return;
    }
    float x = X(node) - speed * dt;
    if (minX && x <= *minX) {
        x = newX.value_or(x);
    }
    MoveTransformAbsolute(node, x);
}

// Starts the slide and hides what belongs after it. The bolt's node is switched on by the first
// strike and stays on; later strikes replay it through the animator's trigger.
void SceneCoordinatorGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    SceneMoving = true;
    if (Lightning != nullptr) {
        Lightning->SetActive(false);
    }
    if (ButtonsPanel != nullptr) {
        ButtonsPanel->SetActive(false);
    }
    if (LightningLight != nullptr) {
        LightningLight->SetActive(false);
    }
}

// Must follow every move of the hill, as the lamp has no motion of its own. A hill at -5.2271 puts
// the lamp at -6.4271.
void SceneCoordinatorGameObject::FollowHill() {
    if (RodentLight != nullptr && RodentHill != nullptr) {
        // The lamp stands on the hill's left shoulder.
        RodentLight->LocalPosition.X = RodentHill->LocalPosition.X - 1.2F;
    }
}

void SceneCoordinatorGameObject::ShowButtons() {
    if (ButtonsPanel != nullptr && !ButtonsPanel->IsSelfActive()) {
        ButtonsPanel->SetActive(true);
    }
}

// Has two phases, told apart by SceneMoving. While it is true, a frame either skips the slide or
// moves it on and returns; only afterwards do the strike and flash timers run.
void SceneCoordinatorGameObject::OnFrame(const Engine::FrameTime& time) {
    auto& input = Engine::Input::Instance();
    // Keys and controllers skip it too: a player may have nothing else.
    if (SceneMoving && (input.MousePressed(Engine::MouseElement::Left) || !input.Touches().empty() ||
                        input.GetPlayer().ConsumeButtonDown(ActionId(GameAction::Confirm)))) {
        SkipAnimations();
        return;
    }
    if (SceneMoving) {
        DoSceneMove(time.Delta);
        return;
    }
    NextStrike -= time.Delta;
    if (NextStrike <= 0) {
        DoLightningStrike();
    }
    // One timer serves two waits, and the light's own state tells which has ended. After
    // FlashDelay the light is off, so it goes on and the timer is set to FlashDuration; when that
    // ends the light is on, so it goes off and the timer rests at 0 until the next strike.
    if (FlashTimer > 0) {
        FlashTimer -= time.Delta;
        if (FlashTimer <= 0) {
            FlashTimer = 0;
            if (LightningLight != nullptr) {
                if (LightningLight->IsSelfActive()) {
                    LightningLight->SetActive(false);
                } else {
                    LightningLight->SetActive(true);
                    FlashTimer = FlashDuration;
                }
            }
        }
    }
}

// The hill moves nine times as fast as the buildings (3.375 against 0.375 units a second), which
// gives the picture its depth.
void SceneCoordinatorGameObject::DoSceneMove(float dt) {
    MoveTransform(Water1, 1.5F, dt, std::nullopt, std::nullopt);
    MoveTransform(Water2, 1.5F, dt, std::nullopt, std::nullopt);
    for (Engine::Node* build : {Build1, Build2, Build3, Build4}) {
        MoveTransform(build, 0.375F, dt, std::nullopt, std::nullopt);
    }
    MoveTransform(RodentHill, 3.375F, dt, std::nullopt, std::nullopt);
    FollowHill();
    // The hill alone decides when the slide ends; the water and buildings stop wherever they are
    // at that moment.
    if (X(RodentHill) <= HillArrivesAt) {
        SceneMoving = false;
        ShowButtons();
        DoLightningStrike();
    }
}

// Jumps to fixed end places instead of playing the rest of the slide. The lamp is not in the list
// because FollowHill works its place out from the hill, so that call has to come after the hill is
// set.
void SceneCoordinatorGameObject::SkipAnimations() {
    SceneMoving = false;
    ShowButtons();
    DoLightningStrike();
    MoveTransformAbsolute(Water1, -11.212F);
    MoveTransformAbsolute(Water2, 6.4789F);
    MoveTransformAbsolute(Build1, -8.803F);
    MoveTransformAbsolute(Build2, -4.603F);
    MoveTransformAbsolute(Build3, -1.003F);
    MoveTransformAbsolute(Build4, 4.5869F);
    MoveTransformAbsolute(RodentHill, -5.2271F);
    FollowHill();
}

// Draws the wait for the next strike, between 5 and 15 seconds, and starts the flash timer so that
// the light comes FlashDelay after the bolt. Both ways out of the slide call this, so NextStrike
// is drawn before OnFrame counts it down.
void SceneCoordinatorGameObject::DoLightningStrike() {
    NextStrike = static_cast<float>(Extensions::NextDouble(*Managers::RandomManager::Instance().RND, 5, 15));
    if (Lightning != nullptr) {
        Lightning->SetActive(true);
        if (auto* animator = Lightning->Get<Engine::Animator>()) {
            animator->SetTrigger("Strike");
        }
    }
    FlashTimer = FlashDelay;
    Theme::PlayUiSound("Lightning");
}

void LogoImageGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    CurrentScale = MinSize;
    ScaleDirection = 1;
    GetNode().LocalScale = {CurrentScale, CurrentScale};
}

// Grows the logo from MinSize and holds it at MaxSize. Nothing here changes ScaleDirection after
// OnCreated sets it to 1, and only the upper end is bounded.
void LogoImageGameObject::OnFrame(const Engine::FrameTime& time) {
    CurrentScale =
        std::min(MaxSize, CurrentScale + ZoomRate * time.Delta * static_cast<float>(ScaleDirection));
    GetNode().LocalScale = {CurrentScale, CurrentScale};
}

void PlayButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->AddListener([this] { OnClick(); });
    }
}

void PlayButtonGameObject::OnClick() {
    SwitchScene("SelectSaveGameScene");
}

void CreditsButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->AddListener([this] { OnClick(); });
    }
}

void CreditsButtonGameObject::OnClick() {
    // Without this test a second click during the switch would build and show another world.
    if (IsAnySceneSwitching()) {
        return;
    }
    // A throw-away world that is shown behind the credits and never saved.
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    world->Hero->Name = "Mr. Fluffles";
    world->Hero->SelectRodentType(Simulation::RodentType::Mouse);
    world->Hero->Vices = Managers::ViceManager::Instance().GetRandomListOfVices(world->OvercomeVices, 10);
    auto& quests = world->CreatePotentialQuests();
    // With no quest on offer none is chosen here, and the credits still open.
    if (!quests.empty()) {
        const auto quest = quests.front();
        world->ChooseCurrentQuest(quest);
        // The hero is to walk the corridor without meeting anyone, so the quest keeps its maze but
        // loses its enemies.
        quest->AllEnemies.clear();
        world->ChangeMazePlane(quest->MazePlane);
    }
    // The world is put in place before the switch. The move gives up this function's hold on it,
    // so `world` must not be used after this line.
    GameWorldManager::Instance().ShowUnsavedWorld(std::move(world));
    SwitchScene("CreditsScene");
}

// ---- slots ----

void SelectSaveGamePanelGameObject::OnEnabled() {
    // The choice goes back to the first slot, whatever CurrentSaveSlot held before.
    SelectSlot(0);
}

// Keeps three holders of the choice in step: the choose button's own index, CurrentSaveSlot and
// the selected mark of each card. Refresh comes last because it reads the first two.
void SelectSaveGamePanelGameObject::SelectSlot(int slotIndex) {
    if (IsAnySceneSwitching()) {
        return;
    }
    if (ChooseSaveGameButton != nullptr) {
        ChooseSaveGameButton->SetSlotIndex(slotIndex);
    }
    GameWorldManager::Instance().CurrentSaveSlot = slotIndex;
    for (std::size_t i = 0; i < SlotPanels.size(); ++i) {
        if (SlotPanels[i] != nullptr) {
            SlotPanels[i]->Select(static_cast<int>(i) == slotIndex);
        }
    }
    Refresh();
}

void SelectSaveGamePanelGameObject::Refresh() {
    const int slot = GameWorldManager::Instance().CurrentSaveSlot;
    if (DeleteButton != nullptr) {
        // A damaged slot has no summary but can still be deleted, so it shows the button too. For
        // an empty slot the button is hidden, and the delete key, which tests IsActive, then does
        // nothing.
        DeleteButton->GetNode().SetActive(SummaryOf(slot) != nullptr || IsDamaged(slot));
    }
    if (ChooseSaveGameButton != nullptr) {
        ChooseSaveGameButton->DoTranslation();
    }
}

// The tests form one chain, so a frame takes one action at most, with horizontal movement first.
void SelectSaveGamePanelGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    if (IsAnySceneSwitching() || !Managers::OverlayManager::Instance().IsTopPanel(nullptr)) {
        return;
    }
    auto& player = Engine::Input::Instance().GetPlayer();
    const int slot = GameWorldManager::Instance().CurrentSaveSlot;
    if (ActionPressed(GameAction::MoveHorizontalMenu)) {
        const float way = player.GetAxis(ActionId(GameAction::MoveHorizontalMenu));
        // Steps one slot and stops at the ends without wrapping. Left on slot 0 gives -1, clamped
        // back to 0, which equals the present slot, so there is neither sound nor new selection.
        // An axis value of 0 counts as left.
        const int next = std::clamp(slot + (way > 0 ? 1 : -1), 0, GameWorldManager::MAX_SAVED_GAMES - 1);
        if (next != slot) {
            Theme::PlayUiSound("Confirm");
            SelectSlot(next);
        }
    } else if (ActionPressed(GameAction::Confirm) && ChooseSaveGameButton != nullptr &&
               ChooseSaveGameButton->ChooseButton->IsInteractable()) {
        ChooseSaveGameButton->ChooseButton->Invoke();
    } else if (ActionPressed(GameAction::DeleteSaveFile) && DeleteButton != nullptr &&
               DeleteButton->GetNode().IsActive()) {
        DeleteButton->Invoke();
    } else if (ActionPressed(GameAction::Cancel)) {
        SwitchScene("MainMenuScene");
    }
}

void SaveGameSlotPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        // A click on a card only selects its slot; starting or loading is left to the choose
        // button.
        button->AddListener([this] {
            if (SelectSaveGamePanel != nullptr && !IsAnySceneSwitching()) {
                Theme::PlayUiSound("Confirm");
                SelectSaveGamePanel->SelectSlot(SaveSlotIndex);
            }
        });
    }
}

void SaveGameSlotPanelGameObject::Select(bool isSelected) {
    IsSelected = isSelected;
    // The chosen card stands forward in full light; the others step back a little.
    if (Frame != nullptr) {
        Frame->Tint = isSelected ? Engine::Color::White() : Engine::Color{0.72F, 0.72F, 0.72F, 1};
        Frame->GetNode().LocalScale = isSelected ? Engine::Vec2{1.04F, 1.04F} : Engine::Vec2{1, 1};
    }
    const auto sheet =
        Engine::Assets::Instance().LoadSheet("Images/UI/savegame_select/savegame_ui_components");
    // Tested before FaceImage is, so a missing or empty sheet throws even for a card without a
    // face.
    if (sheet == nullptr || sheet->Count() == 0) {
        throw std::runtime_error("Could not find Save Game Select UI sprites");
    }
    const auto* info = SummaryOf(SaveSlotIndex);
    // The selected version of a face lies six frames after the plain one: type 2 shows frame 2, or
    // frame 8 when selected. A slot without a summary shows frame 0 or 6.
    const std::size_t face = info != nullptr ? static_cast<std::size_t>(info->RodentType) : 0;
    if (FaceImage != nullptr) {
        FaceImage->Picture = sheet->Frame(isSelected ? face + 6 : face);
    }
}

// Fills the card for one of three cases: a saved hero, a damaged slot or an empty one. Damage
// counts only when there is no summary, and the hardcore toggle is offered only on an empty slot,
// where a new hero can be made.
void SaveGameSlotPanelGameObject::DoTranslation() {
    const auto* info = SummaryOf(SaveSlotIndex);
    const bool damaged = info == nullptr && IsDamaged(SaveSlotIndex);
    if (HardcoreToggle != nullptr) {
        HardcoreToggle->GetNode().SetActive(info == nullptr && !damaged);
    }
    if (HardcoreText != nullptr) {
        HardcoreText->GetNode().SetActive(info != nullptr && info->IsHardcore);
        HardcoreText->SetText(Theme::UiText("Text_Slot_Hardcore"));
    }
    if (NameText != nullptr) {
        // The name is the player's own: shown exactly as typed, never read as markup.
        NameText->Markup = info == nullptr;
        NameText->SetText(info != nullptr ? info->CharactarName
                                          : Theme::UiText(damaged ? "Text_Slot_Damaged" : "Text_Slot_Empty"));
    }
    if (LevelText != nullptr) {
        std::string level;
        if (info != nullptr) {
            level = Theme::UiText("Text_Slot_Level");
            Simulation::ReplaceAll(level, "{Value}", Extensions::ToGameStringFormat(info->Level));
        } else {
            level = Theme::UiText(damaged ? "Text_Slot_DamagedHelp" : "Text_Slot_CreateCharacter");
        }
        LevelText->SetText(level);
    }
    // The selection stays as it was, but the face depends on the summary, which a deletion may
    // have changed, so the card is drawn again.
    Select(IsSelected);
}

void ChooseSaveGameButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (ChooseButton != nullptr) {
        ChooseButton->AddListener([this] { OnClick(); });
    }
}

// An index outside 0 to 2 is stored but disables the button. OnClick tests the same range again
// before it uses the index on SlotPanels.
void ChooseSaveGameButtonGameObject::SetSlotIndex(int index) {
    SaveSlotIndex = index;
    if (ChooseButton != nullptr) {
        // A damaged slot may be chosen too: it then says why it cannot be played.
        ChooseButton->SetInteractable(index >= 0 && index <= 2);
    }
}

void ChooseSaveGameButtonGameObject::DoTranslation() {
    if (ChooseButton == nullptr) {
        return;
    }
    if (auto* label = Theme::ButtonLabel(*ChooseButton)) {
        label->SetText(
            Theme::UiText(SummaryOf(SaveSlotIndex) != nullptr ? "Text_Slot_Continue" : "Text_Slot_New"));
    }
}

// Picks the scene that fits how far the loaded hero has come. The order of the tests matters:
// death comes before all else, then an unchosen rodent type, then a missing quest, then a finished
// one. This is more than a query, as it may remove the finished quest or prepare the current one
// for resuming.
std::optional<std::string> ChooseSaveGameButtonGameObject::ResumeScene(int slot) {
    auto& world = GameWorldManager::Instance().GameWorld;
    // A world left from another slot must not pass for the one asked for: with slot 2 wanted and a
    // world of slot 0 in memory, the answer is nullopt.
    if (world == nullptr || world->SaveGameId != slot || world->Hero == nullptr) {
        return std::nullopt;
    }
    auto& hero = *world->Hero;
    if (hero.State == Simulation::CharacterState::Dead) {
        // A life that ended before it was recorded goes on to its reincarnation.
        return "ReincarnationScene";
    }
    if (!hero.RodentTypeSelected) {
        return "ChooseChallengesScene";
    }
    if (hero.CurrentQuest == nullptr) {
        return "QuestSelectScene";
    }
    const auto& enemies = hero.CurrentQuest->AllEnemies;
    const auto boss =
        std::find_if(enemies.begin(), enemies.end(), [](const auto& enemy) { return enemy->IsSuperBoss; });
    // A dead super boss means the quest is over, so it leaves the potential quests and the player
    // picks another. A quest without a super boss goes on to combat; the test against end() must
    // stay first, as there is then nothing to dereference.
    if (boss != enemies.end() && (*boss)->State == Simulation::CharacterState::Dead) {
        world->RemovePotentialQuest(*hero.CurrentQuest);
        return "QuestSelectScene";
    }
    world->PrepareToResumeQuest();
    return "CombatScene";
}

void ChooseSaveGameButtonGameObject::OnClick() {
    if (SaveSlotIndex < 0 || SaveSlotIndex > 2 || IsAnySceneSwitching()) {
        return;
    }
    auto& worlds = GameWorldManager::Instance();
    worlds.CurrentSaveSlot = SaveSlotIndex;
    const auto* info = SummaryOf(SaveSlotIndex);
    if (info == nullptr) {
        if (IsDamaged(SaveSlotIndex)) {
            ShowMessage("Text_Slot_DamagedMessage");
            return;
        }
        // From here the screen is being left, so the button is switched off. The damaged case has
        // already returned and leaves it usable.
        ChooseButton->SetInteractable(false);
        // The toggle belongs to the chosen card. Where the card or its toggle is absent, the new
        // hero is not hardcore.
        auto* toggle = SlotPanels[static_cast<std::size_t>(SaveSlotIndex)] != nullptr
                           ? SlotPanels[static_cast<std::size_t>(SaveSlotIndex)]->HardcoreToggle
                           : nullptr;
        worlds.IsHardcore = toggle != nullptr && toggle->IsOn();
        SwitchScene("NameCharacterScene");
        return;
    }
    ChooseButton->SetInteractable(false);
    worlds.LoadState(*info);
    // The success of the load is judged by its effect: ResumeScene names a scene only if this
    // slot's world, with a hero, is now in GameWorld.
    const auto scene = ResumeScene(SaveSlotIndex);
    if (!scene) {
        // The slot did not load: the player stays here, told so, and may choose again.
        ChooseButton->SetInteractable(true);
        ShowMessage("Text_Slot_LoadFailed");
        return;
    }
    SwitchScene(*scene);
}

void DeleteSaveGameButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (DeleteButton != nullptr) {
        DeleteButton->AddListener([this] { OnClick(); });
    }
}

void DeleteSaveGameButtonGameObject::OnClick() {
    if (IsAnySceneSwitching() || FindUIRoot() == nullptr) {
        return;
    }
    const auto* info = SummaryOf(GameWorldManager::Instance().CurrentSaveSlot);
    std::string message = Theme::UiText("Text_Slot_DeleteQuestion");
    // The name is escaped so that anything in it that looks like markup is shown as typed and
    // cannot alter the question.
    Simulation::ReplaceAll(message, "{Name}",
                           info != nullptr ? Engine::Text::EscapeMarkup(info->CharactarName) : std::string());
    auto question = Theme::Ask(
        FindUIRoot()->GetNode(), Theme::UiText("Text_Slot_DeleteTitle"), message,
        Theme::UiText("Text_Slot_DeleteYes"), Theme::UiText("Text_Slot_DeleteNo"),
        [handle = Engine::Handle<DeleteSaveGameButtonGameObject>(this)] {
            // The answer may come after this object is gone, so the callback holds a handle and
            // tests it instead of relying on `this`.
            if (handle) {
                handle->Delete();
            }
        },
        {}, Theme::ButtonKind::Danger);
    (void)question;
}

void DeleteSaveGameButtonGameObject::Delete() {
    if (IsAnySceneSwitching()) {
        return;
    }
    if (DeleteButton != nullptr) {
        DeleteButton->SetInteractable(false);
    }
    // The outcome is kept as a flag, so that cards, button and choice are brought up to date after
    // a failure as well; the message about it comes last.
    const bool deleted = ReportFailures("DeleteSaveGameButtonGameObject.Delete",
                                        [] { GameWorldManager::Instance().DeleteSaveGame(); });
    if (auto* scene = Engine::Runtime::Instance().Current()) {
        for (auto* panel : scene->FindObjectsOfType<SaveGameSlotPanelGameObject>()) {
            panel->DoTranslation();
        }
    }
    if (DeleteButton != nullptr) {
        DeleteButton->SetInteractable(true);
    }
    if (SelectSaveGamePanel != nullptr) {
        // Going back to the first slot also runs Refresh, which decides anew whether the delete
        // button is shown.
        SelectSaveGamePanel->SelectSlot(0);
    }
    if (!deleted) {
        ShowMessage("Text_Slot_DeleteFailed");
    }
}

} // namespace Brindlemoor::GameObjects::MainMenuScene
