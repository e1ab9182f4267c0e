#pragma once
// Chests and quest objective items standing in the hero's corridor: their views, and the spawners
// that give every one of them a view and rebuild all views when the hero turns into the other plane.
// The chest's opening clip decides when the chest is spent and pays its gem; the item view decides
// when a found item stops blocking the corridor.

#include "combat_view/CombatView.h"
#include "simulation/mazes/EntityRef.h"
#include "support/Events.h"

#include <string>
#include <vector>

namespace Brindlemoor::Simulation {
class QuestObjectiveItem;
class TreasureChest;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::CombatScene {

class QuestItemFoundGameObject;

class TreasureChestGameObject : public BaseCombatGameObject {
public:
    // The longest an opening may take before the chest is closed unpaid.
    static constexpr float OpeningGuardSeconds = 3;

    Simulation::EntityRef<Simulation::TreasureChest> TreasureChest;
    float ProtectorCounter = 0;

    void SetTreasureChest(Simulation::TreasureChest& chest);
    void UpdatePosition();
    void OrderedUpdate(float dt);
    // The opening clip's last frame: the chest is spent and pays its gem.
    void OpenAnimationFinished();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowOpening();
    ScopedConnection StateChanged;
    ScopedConnection ClipEnd;
};

class TreasureChestSpawnerGameObject : public BaseGameObject {
public:
    // The template path of a chest view.
    std::string TreasureChestPrefab = "Prefabs/Combat/TreasureChest";
    // The ground line, where the chests' feet stand.
    float VerticalSpawnCoordinate = -2.8F;
    std::vector<Engine::Handle<TreasureChestGameObject>> TreasureChestGameObjects;

    void OrderedUpdate(float dt);
    void SpawnAllTreasureChests();
    void SpawnTreasureChest(Simulation::TreasureChest& chest);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ScopedConnection PlaneChanged;
};

class QuestObjectiveItemGameObject : public BaseCombatGameObject {
public:
    Simulation::EntityRef<Simulation::QuestObjectiveItem> QuestObjectiveItem;
    Engine::Handle<QuestItemFoundGameObject> QuestItemText;
    // The fade left of a found item, also its opacity.
    float FadeOutTimer = 0;

    void SetItem(Simulation::QuestObjectiveItem& item);
    void UpdatePosition();
    void OrderedUpdate(float dt);

protected:
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

private:
    void ItemFound();
    ScopedConnection Found;
};

class QuestObjectiveItemSpawnerGameObject : public BaseGameObject {
public:
    static constexpr const char* TemplateFolder = "Prefabs/Combat/questitemobjectives/";
    std::vector<Engine::Handle<QuestObjectiveItemGameObject>> QuestObjectiveItems;

    void OrderedUpdate(float dt);
    void SpawnAllItems();
    void SpawnQuestObjectiveItem(Simulation::QuestObjectiveItem& item);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ScopedConnection PlaneChanged;
};

} // namespace Brindlemoor::GameObjects::CombatScene
