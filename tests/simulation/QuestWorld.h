#pragma once
// A world with a hero on a quest along a horizontal corridor, for the tests of enemies, constructs,
// quests and the quest cycle. The random source is seeded, and can be told the next draws exactly.

#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/CryptoRandom.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>

namespace Brindlemoor::Testing {

using namespace Simulation;

// Hands out the doubles it is told, in order, and a seeded stream after them.
class ScriptedByteSource final : public ByteSource {
public:
    explicit ScriptedByteSource(std::uint64_t seed) : Rest(seed) {}

    void Fill(std::span<std::uint8_t> bytes) override {
        if (bytes.size() != 4 || Doubles.empty()) {
            Rest.Fill(bytes);
            return;
        }
        const auto u = static_cast<std::uint32_t>(Doubles.front() * 4294967296.0);
        Doubles.pop_front();
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[i] = static_cast<std::uint8_t>(u >> (8U * i));
        }
    }

    std::deque<double> Doubles;

private:
    SeededByteSource Rest;
};

class QuestWorld {
public:
    static constexpr float LowEnd = 10;
    static constexpr float HighEnd = 90;

    explicit QuestWorld(std::uint64_t seed = 1) : Random(std::make_shared<ScriptedByteSource>(seed)) {
        CryptoRandom::UseSourceFactory([source = Random] { return source; });
        Managers::RandomManager::Instance().Initialize();
        static const bool statsReady = [] {
            Managers::StatsManager::Instance().Initialize({});
            return true;
        }();
        (void)statsReady;

        World.Hero = std::make_unique<Simulation::Hero>(World);
        World.CreateNewReincarnationRecord();
        // Past the pre-quest state, so that enemies may walk.
        World.Hero->State = CharacterState::Idle;
        QuestPtr = std::make_shared<Quest>();
        QuestPtr->MazePlane = MazePlane::Horizontal;
        QuestPtr->MinMazePosition = LowEnd;
        QuestPtr->MaxMazePosition = HighEnd;
        World.Hero->CurrentQuest = QuestPtr;
        World.TransformedEntities.push_back(World.Hero.get());
        Place(*World.Hero, 30);
    }
    ~QuestWorld() { CryptoRandom::UseSourceFactory({}); }
    QuestWorld(const QuestWorld&) = delete;
    QuestWorld& operator=(const QuestWorld&) = delete;

    Simulation::Hero& Hero() { return *World.Hero; }
    Quest& TheQuest() { return *QuestPtr; }

    // Puts an entity on the corridor (y 10) at a position along x.
    static void Place(MazeEntity& entity, float position) {
        entity.WorldX = position;
        entity.WorldY = 10;
        entity.CalculateMazeCell();
        entity.TransformedPosition = position;
        entity.OldTransformedPosition = position;
    }

    // An enemy of the quest standing in the corridor, with round numbers.
    std::shared_ptr<Enemy> AddEnemy(float position, EnemySkill ability = EnemySkill::HeavyAttack,
                                    const std::string& name = "Rat") {
        auto enemy = std::make_shared<Enemy>(World);
        enemy->Name = name;
        enemy->Ability = ability;
        enemy->Health = enemy->MaxHealth = 100;
        enemy->WeaponDamage = 10;
        enemy->AttacksPerSecond = 1;
        enemy->AttackAccuracy = 10;
        enemy->Defense = 10;
        enemy->MoveSpeed = 2;
        enemy->Level = 1;
        enemy->Bones = 5;
        Place(*enemy, position);
        enemy->IsTransformed = true;
        World.TransformedEntities.push_back(enemy.get());
        QuestPtr->AllEnemies.push_back(enemy);
        return enemy;
    }

    // The next draws of the random source, in order.
    void NextDraws(std::initializer_list<double> draws) {
        Random->Doubles.assign(draws.begin(), draws.end());
    }

    std::shared_ptr<ScriptedByteSource> Random;
    GameWorld World;
    std::shared_ptr<Quest> QuestPtr;
};

} // namespace Brindlemoor::Testing
