#pragma once
// Keeps one enemy view for every enemy and every corpse of the hero's corridor, steps them for the
// fight driver, and rebuilds them all when the hero changes maze plane. It shows the epic-boss banner
// when the quest's super boss arrives. Beside it, the maze's idle sounds: now and then the voice of a
// living enemy near the hero in the maze, quieter and further to one side the further away it is.

#include "combat_view/battlers/BattlerSounds.h"
#include "engine/core/Node.h"
#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brindlemoor::Simulation {
class Enemy;
}

namespace Brindlemoor::GameObjects::CombatScene {

class EnemyGameObject;
class HeroGameObject;

class EnemySpawnerGameObject : public BaseGameObject {
public:
    // How a new enemy view's node is filled before its view is bound; by default a plain view.
    std::function<void(Engine::Node&)> EnemyPrefab;
    float VerticalSpawnCoordinate = -2.8F;
    int BaseSortOrder = 160;
    // The epic-boss banner, inactive until the super boss arrives.
    Engine::Handle<Engine::Node> EpicBossPanel;
    CombatScene::HeroGameObject* HeroGameObject = nullptr;
    std::vector<Engine::Handle<EnemyGameObject>> EnemyGameObjects;
    // 0 to 24: the sorting-order offset of the next view.
    int RotatingOrder = 0;

    void OrderedUpdate(float dt);
    void SpawnAllEnemies();
    EnemyGameObject* SpawnEnemy(const std::shared_ptr<Simulation::Enemy>& enemy);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Connections Subscriptions;
};

class EnemyIdleSoundsGameObject : public BaseGameObject {
public:
    float MinSoundDelay = 4;
    float MaxSoundDelay = 10;
    // The largest squared maze-cell distance at which an enemy is heard.
    float MaxDistance = 4;
    float SoundTimer = 0;
    std::vector<Simulation::Enemy*> PossibleEnemies;
    // The idle sounds' one channel.
    BattlerSounds SoundPlayerGameObject;

    void PlayASound();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

} // namespace Brindlemoor::GameObjects::CombatScene
