// The world's step in the steady state of a quest allocates nothing. A program of its own, because it
// counts every allocation of the process.

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/allocation/CountingAllocator.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Simulation {
namespace {

using Managers::StatsManager;

TEST(WorldStepAllocationTest, AQuestInProgressStepsWithoutAllocating) {
    CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(5); });
    Managers::RandomManager::Instance().Initialize();
    StatsManager::Instance().Initialize({});

    GameWorld world;
    world.Hero = std::make_unique<Hero>(world);
    world.CreateNewReincarnationRecord();
    auto quest = std::make_shared<Quest>();
    quest->Availability.Key = "Forest_1";
    quest->TimeOfDay = TimeOfDay::Dusk;
    quest->FirstZoneDifficulty = 1;
    quest->Objectives.push_back(QuestObjective{.Category = QuestObjectiveCategory::DefeatAllBosses});
    quest->Maze =
        MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, StatsManager::MAZE_CELL_COUNT_HORIZONTAL,
                                 StatsManager::MAZE_CELL_COUNT_VERTICAL);
    quest->SpawnEnemiesAndItems(world);
    quest->FinalizeObjectives();
    world.ChooseCurrentQuest(quest);
    world.Hero->SetState(CharacterState::Idle);
    world.Hero->MaxHealth = world.Hero->Health = 1e12;

    constexpr float dt = 1.0F / 60;
    for (int i = 0; i < 600; ++i) {
        world.Update(dt);
    }
    const long before = Testing::AllocationCount();
    ASSERT_GT(before, 0); // the count sees the allocations of the set-up
    for (int i = 0; i < 3600; ++i) {
        world.Update(dt);
    }
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
    EXPECT_GT(quest->AllEnemies.size(), 50U);
    CryptoRandom::UseSourceFactory({});
}

} // namespace
} // namespace Brindlemoor::Simulation
