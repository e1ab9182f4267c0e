/*
 * Mirrors the simulation's enemies as views in the scene and gives the maze its idle voices. The
 * world's events drive the views: a plane change tears them down and rebuilds them from the
 * corridor line and the corpses, while a super boss is added to those that stand. SpawnEnemy makes
 * a view, binds it to its enemy and lists it for OrderedUpdate to step. The idle sounds share no
 * state with the spawner; they run on a timer of their own and choose from the whole quest's
 * enemies.
 */
#include "combat_view/battlers/EnemySpawnerGameObject.h"

#include "combat_view/battlers/EnemyGameObject.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "engine/core/Scene.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// The world's own handle on an enemy of the corridor line, which lists it only by address.
std::shared_ptr<Simulation::Enemy> Owned(const Simulation::GameWorld& world, const Simulation::Enemy& enemy) {
    // Null without a current quest, or when the address is not among the quest's enemies;
    // SpawnEnemy then makes no view.
    if (const Simulation::Quest* quest = world.CurrentQuest()) {
        for (const auto& candidate : quest->AllEnemies) {
            if (candidate.get() == &enemy) {
                return candidate;
            }
        }
    }
    return nullptr;
}

} // namespace

// ---- the spawner ----

void EnemySpawnerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    EnemyGameObjects.clear();
    HeroGameObject = GetScene().FindObjectOfType<CombatScene::HeroGameObject>(true);
    if (Simulation::GameWorld* world = CurrentWorld()) {
        // Both handlers capture this, so OnDestroyed has to clear the links; the world can live on
        // without the spawner.
        Subscriptions += world->PlaneChanged.Connect([this](Simulation::GameWorld&) { SpawnAllEnemies(); });
        Subscriptions += world->SuperBossSpawned.Connect(
            [this](Simulation::GameWorld&, const Simulation::EnemyEventArgs& e) {
                if (Engine::Node* banner = EpicBossPanel.Get()) {
                    banner->SetActive(true);
                }
                SpawnEnemy(e.Enemy);
            });
    }
    SpawnAllEnemies();
}

void EnemySpawnerGameObject::OnDestroyed() {
    Subscriptions.Clear();
    BaseGameObject::OnDestroyed();
}

void EnemySpawnerGameObject::OrderedUpdate(float dt) {
    // Read the count anew at each step: a view may be added meanwhile (the super boss).
    for (std::size_t i = 0; i < EnemyGameObjects.size(); ++i) {
        EnemyGameObject* view = EnemyGameObjects[i].Get();
        // A handle may still resolve to a view whose node is on its way out, or to one with no
        // enemy bound; neither is stepped.
        if (view != nullptr && !view->GetNode().IsDestroying() && view->Enemy != nullptr) {
            view->OrderedUpdate(dt);
        }
    }
}

void EnemySpawnerGameObject::SpawnAllEnemies() {
    for (auto& handle : EnemyGameObjects) {
        if (EnemyGameObject* view = handle.Get()) {
            view->GetNode().SetActive(false);
            view->GetNode().Destroy();
        }
    }
    EnemyGameObjects.clear();
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr) {
        return;
    }
    // The line may change while views are made (a view's set-up never does, but keep it safe).
    const std::vector<Simulation::MazeEntity*> line = world->TransformedEntities;
    for (Simulation::MazeEntity* entity : line) {
        if (auto* enemy = dynamic_cast<Simulation::Enemy*>(entity)) {
            SpawnEnemy(Owned(*world, *enemy));
        }
    }
    // Copied for the same reason as the line. Corpses come after the living, so they take the
    // sorting offsets that follow.
    const auto corpses = world->DefeatedEnemies;
    for (const auto& corpse : corpses) {
        SpawnEnemy(corpse);
    }
}

EnemyGameObject* EnemySpawnerGameObject::SpawnEnemy(const std::shared_ptr<Simulation::Enemy>& enemy) {
    if (enemy == nullptr) {
        return nullptr;
    }
    Engine::Node& node = GetScene().Root().AddChild("Enemy " + enemy->Name);
    // Far outside the picture until its first step places it.
    node.LocalPosition = {500, VerticalSpawnCoordinate};
    // The prefab may bring its own EnemyGameObject; a plain one is added if it did not, so the
    // binding below has a view to work on.
    if (EnemyPrefab) {
        EnemyPrefab(node);
    }
    EnemyGameObject* view = node.Get<EnemyGameObject>();
    if (view == nullptr) {
        view = &node.Add<EnemyGameObject>();
    }
    view->SetEnemy(enemy, BaseSortOrder + RotatingOrder);
    // With the default base the orders run from 160 to 184 and then start again, so the 26th view
    // shares its order with the first. The offset carries on across rebuilds.
    RotatingOrder = (RotatingOrder + 1) % 25;
    EnemyGameObjects.emplace_back(view);
    return view;
}

// ---- idle sounds ----

void EnemyIdleSoundsGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    PossibleEnemies.clear();
    SoundTimer = MinSoundDelay;
    SoundPlayerGameObject.Create(GetNode(), 1);
}

void EnemyIdleSoundsGameObject::OnFrame(const Engine::FrameTime& time) {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->IsPaused || SoundPlayerGameObject.IsPlaying(0)) {
        return;
    }
    // The timer stands still in a pause and while a voice sounds, so the delay counts from the end
    // of the last voice.
    SoundTimer -= time.Delta;
    if (SoundTimer <= 0) {
        // Rearmed before the attempt, so a try that finds no enemy near also waits a new random
        // delay.
        SoundTimer =
            static_cast<float>(Extensions::NextDouble(Extensions::Rnd(), MinSoundDelay, MaxSoundDelay));
        PlayASound();
    }
}

void EnemyIdleSoundsGameObject::PlayASound() {
    PossibleEnemies.clear();
    Simulation::GameWorld* world = CurrentWorld();
    const Simulation::Quest* quest = world != nullptr ? world->CurrentQuest() : nullptr;
    if (quest == nullptr || world->Hero == nullptr) {
        return;
    }
    const Simulation::Hero& hero = *world->Hero;
    auto squared = [&hero](const Simulation::Enemy& enemy) {
        const auto dx = static_cast<float>(enemy.CellX - hero.CellX);
        const auto dy = static_cast<float>(enemy.CellY - hero.CellY);
        return dx * dx + dy * dy;
    };
    for (const auto& enemy : quest->AllEnemies) {
        if (!enemy->IsDead && squared(*enemy) <= MaxDistance) {
            PossibleEnemies.push_back(enemy.get());
        }
    }
    if (PossibleEnemies.empty()) {
        return;
    }
    const std::size_t chosen =
        PossibleEnemies.size() == 1
            ? 0
            : static_cast<std::size_t>(Extensions::Rnd().Next(0, static_cast<int>(PossibleEnemies.size())));
    const Simulation::Enemy& enemy = *PossibleEnemies[chosen];
    // An enemy one cell away has squared distance 1, so with the default MaxDistance the ratio is
    // 0.25, the volume 0.75 * 0.25 = 0.1875 and the pan 0.25 to its side. At two cells the ratio
    // is 1 and the volume would be 0; the floor of 0.05 keeps it audible.
    const float ratio = std::min(squared(enemy) / MaxDistance, 1.0F);
    const float volume = std::max(0.05F, (1 - ratio) * 0.25F);
    const float pan = enemy.CellX < hero.CellX || enemy.CellY < hero.CellY ? -ratio : ratio;
    SoundPlayerGameObject.Play(0, SoundCategory::Idle, enemy.Name, pan, volume);
}

} // namespace Brindlemoor::GameObjects::CombatScene
