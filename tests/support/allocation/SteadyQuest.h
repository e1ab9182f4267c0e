#pragma once
// A quest in its steady state, for measuring the world's frame step: a generated maze with its
// enemies, chests and items, the hero standing unhurt in its first corridor while the rest of the maze
// wanders, stepped until its lists have reached their sizes. The random source stays seeded until
// the caller clears it.

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"

#include <cstdint>
#include <memory>

namespace Brindlemoor::Testing {

struct SteadyQuest {
    static constexpr float FrameSeconds = 1.0F / 60;
    std::unique_ptr<Simulation::GameWorld> World;
    std::shared_ptr<Simulation::Quest> Quest;
};

inline SteadyQuest MakeSteadyQuest(std::uint64_t seed, Simulation::TimeOfDay timeOfDay) {
    using namespace Simulation;
    using Managers::StatsManager;
    CryptoRandom::UseSourceFactory([seed] { return std::make_shared<SeededByteSource>(seed); });
    Managers::RandomManager::Instance().Initialize();
    StatsManager::Instance().Initialize({});

    SteadyQuest steady{std::make_unique<GameWorld>(), std::make_shared<Simulation::Quest>()};
    GameWorld& world = *steady.World;
    world.Hero = std::make_unique<Hero>(world);
    world.CreateNewReincarnationRecord();
    Simulation::Quest& quest = *steady.Quest;
    quest.Availability.Key = "Forest_1";
    quest.TimeOfDay = timeOfDay;
    quest.FirstZoneDifficulty = 1;
    quest.Objectives.push_back(QuestObjective{.Category = QuestObjectiveCategory::DefeatAllBosses});
    quest.Maze =
        MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, StatsManager::MAZE_CELL_COUNT_HORIZONTAL,
                                 StatsManager::MAZE_CELL_COUNT_VERTICAL);
    quest.SpawnEnemiesAndItems(world);
    quest.FinalizeObjectives();
    world.ChooseCurrentQuest(steady.Quest);
    world.Hero->SetState(CharacterState::Idle);
    // The hero cannot be hurt, so the step stays a steady fight-free frame.
    world.Hero->MaxHealth = world.Hero->Health = 1e12;
    for (int i = 0; i < 600; ++i) {
        world.Update(SteadyQuest::FrameSeconds); // settle: lists reach their sizes
    }
    return steady;
}

} // namespace Brindlemoor::Testing
