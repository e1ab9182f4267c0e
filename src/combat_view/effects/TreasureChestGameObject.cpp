/*
 * Gives the chests and quest items among the world's TransformedEntities a view, and lets those
 * views complete changes the simulation has begun. The spawners build the views on creation, build
 * them afresh on PlaneChanged, and hand OrderedUpdate on to them. An opening chest moves from
 * Attacking to Dead, either through its clip's end, which pays, or through a time limit, which
 * does not. A found item turns Dead at once but may go on blocking until its fade is over. Lasting
 * state sits in the entities, so a view can be dropped and rebuilt at any moment.
 */
#include "combat_view/effects/TreasureChestGameObject.h"

#include "combat_view/effects/EffectTemplates.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/state/GameWorld.h"

#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// The manager keeps ownership. The result is null when there is no world, so callers check it
// before use.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Having no world counts as not paused.
bool IsPaused() {
    Simulation::GameWorld* world = CurrentWorld();
    return world != nullptr && world->IsPaused;
}

// Switching the node off first takes it out of sight even if its removal takes effect later.
void HideAndDestroy(Engine::Node& node) {
    node.SetActive(false);
    node.Destroy();
}

} // namespace

// ---- chest view ----

void TreasureChestGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    if (auto* animator = GetNode().Get<Engine::Animator>()) {
        // The clip's end is what pays the chest, so this connection matters to the game and not
        // just to the picture.
        ClipEnd =
            animator->On("OpenAnimationFinished", [this](std::optional<int>) { OpenAnimationFinished(); });
    }
}

// Binds the view to one chest, and the order counts: the closed look is set first, then the
// opening is shown if the chest is already in it. The other way round, the idle flags would wipe
// out the opening.
void TreasureChestGameObject::SetTreasureChest(Simulation::TreasureChest& chest) {
    TreasureChest = &chest;
    if (auto* animator = GetNode().Get<Engine::Animator>()) {
        // The picture index picks the controller: index 2 loads "Animations/Objects/chest_2".
        animator->LoadController("Animations/Objects/chest_" + std::to_string(chest.ImageIndex));
        animator->SetBool("IsIdle", true);
        animator->SetBool("IsOpen", false);
    }
    StateChanged = chest.StateChanged.Connect(
        [this](Simulation::MazeEntity&, const Simulation::CharacterStateEventArgs& args) {
            // Only the step from Idle to Attacking starts the clip. The later step to Dead also
            // arrives here and is ignored.
            if (args.OldState == Simulation::CharacterState::Idle &&
                args.NewState == Simulation::CharacterState::Attacking) {
                ShowOpening();
            }
        });
    // A view rebuilt while its chest opens picks the opening up, or the chest would never pay.
    if (chest.State == Simulation::CharacterState::Attacking) {
        ShowOpening();
    }
    UpdatePosition();
}

void TreasureChestGameObject::ShowOpening() {
    if (auto* animator = GetNode().Get<Engine::Animator>()) {
        animator->SetBool("IsIdle", false);
        animator->SetBool("IsOpen", true);
    }
}

// Moves the view along X only; its height stays where the spawner put it. TransformedPosition is
// the chest's place as seen in the hero's current plane.
void TreasureChestGameObject::UpdatePosition() {
    Simulation::TreasureChest* chest = TreasureChest.Get();
    if (chest != nullptr && QuestToWorldGameObject != nullptr) {
        GetNode().LocalPosition.X = QuestToWorldGameObject->QuestToWorld(chest->TransformedPosition);
    }
}

void TreasureChestGameObject::OpenAnimationFinished() {
    Simulation::TreasureChest* chest = TreasureChest.Get();
    // A spent chest pays nothing more, whichever view of it reports the end of an opening.
    if (chest == nullptr || chest->State != Simulation::CharacterState::Attacking) {
        return;
    }
    // Dead is set before the gem is paid, so a repeated clip event fails the check above and
    // cannot pay twice.
    chest->SetState(Simulation::CharacterState::Dead);
    if (chest->GameWorld != nullptr && chest->GameWorld->Hero) {
        // One gem, of the chest's own category and quality. Without a world or hero the chest is
        // still spent, but nobody is paid.
        chest->GameWorld->Hero->GainGems(chest->Category, chest->Quality, 1);
    }
    // Puts back the same two flags that SetTreasureChest started with.
    if (auto* animator = GetNode().Get<Engine::Animator>()) {
        animator->SetBool("IsIdle", true);
        animator->SetBool("IsOpen", false);
    }
}

// Follows the corridor and guards against an opening whose clip never reports its end. Nothing
// moves or counts while the game is paused.
void TreasureChestGameObject::OrderedUpdate(float dt) {
    if (IsPaused()) {
        return;
    }
    UpdatePosition();
    Simulation::TreasureChest* chest = TreasureChest.Get();
    if (chest != nullptr && chest->State == Simulation::CharacterState::Attacking) {
        // Counts only while the chest is opening. With steps of 0.5 seconds the sixth one reaches
        // the limit of 3 and closes the chest. The count belongs to the view, so a rebuilt view
        // starts again from 0.
        ProtectorCounter += dt;
        if (ProtectorCounter >= OpeningGuardSeconds) {
            ProtectorCounter = 0;
            // Going to Dead without a payment is final: a clip event that arrives later finds the
            // chest no longer Attacking and returns.
            chest->SetState(Simulation::CharacterState::Dead);
        }
    }
}

// Both handlers hold a pointer to this view, so they are cut before it goes.
void TreasureChestGameObject::OnDestroyed() {
    StateChanged.Disconnect();
    ClipEnd.Disconnect();
}

// ---- chest spawner ----

void TreasureChestSpawnerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // By the time a fight is built the catalogues are, and with them the kinds of ranged enemy.
    if (!Engine::Runtime::Instance().HasTemplate(TreasureChestPrefab)) {
        RegisterEffectTemplates();
    } else {
        RegisterEnemyProjectileTemplates();
    }
    TreasureChestGameObjects.clear();
    if (Simulation::GameWorld* world = CurrentWorld()) {
        PlaneChanged =
            world->PlaneChanged.Connect([this](Simulation::GameWorld&) { SpawnAllTreasureChests(); });
    }
    SpawnAllTreasureChests();
}

void TreasureChestSpawnerGameObject::OnDestroyed() {
    PlaneChanged.Disconnect();
}

// Rebuilds instead of updating: the old views are removed first, so no chest is drawn twice.
// Without a world the list simply stays empty. Chests in any state get a view, unlike quest items,
// which are filtered by state.
void TreasureChestSpawnerGameObject::SpawnAllTreasureChests() {
    for (auto& view : TreasureChestGameObjects) {
        // A view may have been destroyed in the meantime, in which case its handle yields null and
        // is skipped.
        if (auto* chest = view.Get()) {
            HideAndDestroy(chest->GetNode());
        }
    }
    TreasureChestGameObjects.clear();
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr) {
        return;
    }
    for (Simulation::MazeEntity* entity : world->TransformedEntities) {
        if (auto* chest = dynamic_cast<Simulation::TreasureChest*>(entity)) {
            SpawnTreasureChest(*chest);
        }
    }
}

void TreasureChestSpawnerGameObject::SpawnTreasureChest(Simulation::TreasureChest& chest) {
    // Views become siblings of the spawner where it has a parent, and its children otherwise.
    Engine::Node* parent = GetNode().Parent() != nullptr ? GetNode().Parent() : &GetNode();
    Engine::Node* node = Engine::Runtime::Instance().Instantiate(TreasureChestPrefab, *parent);
    if (node == nullptr) {
        return;
    }
    auto* view = node->Get<TreasureChestGameObject>();
    if (view == nullptr) {
        // A template without the expected component is of no use as a view, so its fresh node is
        // removed and not left standing in the scene.
        node->Destroy();
        return;
    }
    // X of 500 is a provisional place. SetTreasureChest replaces it as soon as it can convert the
    // chest's position, while the Y set here remains.
    node->LocalPosition = {500, VerticalSpawnCoordinate};
    view->SetTreasureChest(chest);
    TreasureChestGameObjects.emplace_back(view);
}

void TreasureChestSpawnerGameObject::OrderedUpdate(float dt) {
    for (auto& handle : TreasureChestGameObjects) {
        // Skips views that are gone and views whose chest no longer exists.
        if (auto* view = handle.Get(); view != nullptr && view->TreasureChest) {
            view->OrderedUpdate(dt);
        }
    }
}

// ---- quest-item view ----

void QuestObjectiveItemGameObject::SetItem(Simulation::QuestObjectiveItem& item) {
    QuestObjectiveItem = &item;
    UpdatePosition();
    Found = item.Found.Connect([this](Simulation::QuestObjectiveItem&) { ItemFound(); });
}

void QuestObjectiveItemGameObject::UpdatePosition() {
    Simulation::QuestObjectiveItem* item = QuestObjectiveItem.Get();
    if (item == nullptr) {
        return;
    }
    if (QuestToWorldGameObject != nullptr) {
        GetNode().LocalPosition.X = QuestToWorldGameObject->QuestToWorld(item->TransformedPosition);
    }
    if (auto* text = QuestItemText.Get()) {
        if (auto* rect = text->GetNode().Get<Engine::UiRect>()) {
            // The move sets both coordinates, but the text should only follow sideways, so its
            // height is saved and put back. A text at height 120 that is moved to (300, 45) ends
            // at (300, 120).
            const float y = rect->AnchoredPosition().Y;
            MoveUIElementToWorldPosition(*rect, GetNode(), 0, 0);
            rect->SetAnchoredPosition({rect->AnchoredPosition().X, y});
        }
    }
}

void QuestObjectiveItemGameObject::OrderedUpdate(float /*dt*/) {
    if (!IsPaused()) {
        UpdatePosition();
    }
}

// An item that is picked up frees the way and vanishes immediately. One that is not fades for a
// second and goes on blocking until the fade ends.
void QuestObjectiveItemGameObject::ItemFound() {
    Simulation::QuestObjectiveItem* item = QuestObjectiveItem.Get();
    if (item == nullptr) {
        return;
    }
    item->SetState(Simulation::CharacterState::Dead);
    if (item->IsPickUp) {
        item->IsBlocking = false;
        HideAndDestroy(GetNode());
    } else {
        FadeOutTimer = 1;
    }
}

// Does nothing until ItemFound sets the timer to 1. The timer is both the seconds left and the
// opacity: frames of 0.25 give 0.75, 0.5, 0.25 and 0.
void QuestObjectiveItemGameObject::OnFrame(const Engine::FrameTime& time) {
    if (FadeOutTimer <= 0) {
        return;
    }
    FadeOutTimer -= time.Delta;
    if (FadeOutTimer <= 0) {
        // Stops the opacity from going below zero, and tells OnDestroyed that the fade was
        // completed.
        FadeOutTimer = 0;
        if (Simulation::QuestObjectiveItem* item = QuestObjectiveItem.Get()) {
            item->IsBlocking = false;
        }
        HideAndDestroy(GetNode());
    }
    ChangeAlpha(FadeOutTimer);
}

// A timer above 0 marks a fade that was cut short. After a full fade, or with an item never found,
// it is 0 and the blocking flag is left alone.
void QuestObjectiveItemGameObject::OnDestroyed() {
    Found.Disconnect();
    // A view destroyed mid-fade (the hero turned) must not leave its found item blocking for good.
    if (FadeOutTimer > 0) {
        if (Simulation::QuestObjectiveItem* item = QuestObjectiveItem.Get()) {
            item->IsBlocking = false;
        }
    }
}

// ---- quest-item spawner ----

void QuestObjectiveItemSpawnerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    QuestObjectiveItems.clear();
    if (Simulation::GameWorld* world = CurrentWorld()) {
        PlaneChanged = world->PlaneChanged.Connect([this](Simulation::GameWorld&) { SpawnAllItems(); });
    }
    SpawnAllItems();
}

void QuestObjectiveItemSpawnerGameObject::OnDestroyed() {
    PlaneChanged.Disconnect();
}

// Removes the old views, then sorts the items by state: Idle ones get a view, Dead ones only stop
// blocking, and those in another state are passed over.
void QuestObjectiveItemSpawnerGameObject::SpawnAllItems() {
    for (auto& handle : QuestObjectiveItems) {
        if (auto* view = handle.Get()) {
            HideAndDestroy(view->GetNode());
        }
    }
    QuestObjectiveItems.clear();
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr) {
        return;
    }
    for (Simulation::MazeEntity* entity : world->TransformedEntities) {
        auto* item = dynamic_cast<Simulation::QuestObjectiveItem*>(entity);
        if (item == nullptr) {
            continue;
        }
        if (item->State == Simulation::CharacterState::Idle) {
            SpawnQuestObjectiveItem(*item);
        } else if (item->State == Simulation::CharacterState::Dead) {
            // Found before (a fade cut short, a resumed game): it no longer stands in the way.
            item->IsBlocking = false;
        }
    }
}

void QuestObjectiveItemSpawnerGameObject::SpawnQuestObjectiveItem(Simulation::QuestObjectiveItem& item) {
    Engine::Node* parent = GetNode().Parent() != nullptr ? GetNode().Parent() : &GetNode();
    // The item's Key names its template within the folder, so a Key of "urn" would load
    // "Prefabs/Combat/questitemobjectives/urn". If nothing can be instantiated, the item remains
    // in the world without a view.
    Engine::Node* node =
        Engine::Runtime::Instance().Instantiate(std::string(TemplateFolder) + item.Key, *parent);
    if (node == nullptr) {
        return;
    }
    auto* view = node->Get<QuestObjectiveItemGameObject>();
    if (view == nullptr) {
        node->Destroy();
        return;
    }
    // Another provisional X, replaced by SetItem. The height is not touched, so each template
    // decides how high its item stands.
    node->LocalPosition.X = 500;
    view->SetItem(item);
    QuestObjectiveItems.emplace_back(view);
}

// Updates only views that still exist and still have their item. The fade does not depend on this
// call, since it runs in the view's OnFrame.
void QuestObjectiveItemSpawnerGameObject::OrderedUpdate(float dt) {
    for (auto& handle : QuestObjectiveItems) {
        if (auto* view = handle.Get(); view != nullptr && view->QuestObjectiveItem) {
            view->OrderedUpdate(dt);
        }
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene
