#pragma once
// A world with a hero on a quest and a straight corridor, for tests of corridor combat and the step.

#include "rules/StatsManager.h"
#include "simulation/characters/Battler.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"

#include <memory>
#include <vector>

namespace Brindlemoor::Testing {

using namespace Simulation;

// A battler that accepts every state change and rolls the attack it is told to.
class TestBattler : public Battler {
public:
    explicit TestBattler(Simulation::GameWorld& world, bool isGood = false) : Battler(world) {
        IsGood = isGood;
    }
    bool IsStateTransitionAllowed(CharacterState from, CharacterState to) override {
        return AllowAll || (from != CharacterState::Dead && to != CharacterState::Stunned);
    }
    Attack GetAttackResult(Battler* other, bool, double, double, double) override {
        Attack attack(this, other);
        attack.AttackResult = NextResult;
        attack.Damage = NextDamage;
        return attack;
    }
    bool AllowAll = false;
    AttackResult NextResult = AttackResult::Hit;
    double NextDamage = 1;
};

// An entity that is neither a battler nor stationary.
class TestEntity : public MazeEntity {
public:
    explicit TestEntity(Simulation::GameWorld& world) : MazeEntity(world) {}
    bool IsStateTransitionAllowed(CharacterState from, CharacterState) override { return from != RefuseFrom; }
    void Update(float) override { ++Updates; }
    CharacterState RefuseFrom = CharacterState::Dead;
    int Updates = 0;
};

class CorridorFixture {
public:
    // A horizontal corridor from 10 to 90 along x at y 10.
    CorridorFixture() {
        EnsureBalanceTables();
        World.Hero = std::make_unique<Hero>(World);
        World.Hero->GameWorld = &World;
        QuestPtr = std::make_shared<Quest>();
        QuestPtr->MazePlane = MazePlane::Horizontal;
        QuestPtr->MinMazePosition = 10;
        QuestPtr->MaxMazePosition = 90;
        World.Hero->CurrentQuest = QuestPtr;
        World.TransformedEntities.push_back(World.Hero.get());
        Place(*World.Hero, 10);
    }

    // The game's real curves, built once for the test program.
    static void EnsureBalanceTables() {
        static const bool built = [] {
            Managers::StatsManager::Instance().Initialize({});
            return true;
        }();
        static_cast<void>(built);
    }

    // Puts an entity on the corridor at a position (its world x).
    static void Place(MazeEntity& entity, float position) {
        entity.WorldX = position;
        entity.WorldY = 10;
        entity.CalculateMazeCell();
        entity.TransformedPosition = position;
        entity.OldTransformedPosition = position;
    }

    template <class T> T& Add(std::unique_ptr<T> entity, float position) {
        T& added = *entity;
        Place(added, position);
        World.TransformedEntities.push_back(&added);
        Owned.push_back(std::move(entity));
        return added;
    }
    TestBattler& AddBattler(float position, bool isGood = false) {
        auto& battler = Add(std::make_unique<TestBattler>(World, isGood), position);
        battler.Health = battler.MaxHealth = 100;
        battler.SetState(CharacterState::Idle);
        return battler;
    }

    GameWorld World;
    std::shared_ptr<Quest> QuestPtr;
    std::vector<std::unique_ptr<MazeEntity>> Owned;
};

} // namespace Brindlemoor::Testing
