// Plays a quest frame by frame without a screen: the test stands in for the combat driver and the
// views (it walks the hero through the maze, turns at crossings, times the attacks and sets the dead).

#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"

#include "SeededRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <queue>

namespace Brindlemoor::Testing {
namespace {

using namespace Simulation;
using Managers::StatsManager;

constexpr float FrameTime = 1.0F / 60;
// How long an attack animation runs before its hit frame.
constexpr float AttackAnimation = 0.25F;

// Each Frame steps the world first and then reacts to the state it left: the dead are settled,
// attacks and skills advance, the hero is steered and the corridor is checked. Attack and skill
// timers are kept here between frames, keyed by entity address, so one driver must stay with one
// fight.
class FightDriver {
public:
    // The hero's view sets the hero going when the fight scene opens.
    explicit FightDriver(GameWorld& world) : World(world) { World.Hero->SetState(CharacterState::Idle); }

    // One rendered frame: the world's step, then what the views do after it.
    void Frame() {
        World.Update(FrameTime);
        World.CheckIfQuestCompleted();
        Hero& hero = *World.Hero;
        if (hero.State == CharacterState::CompletedQuest || hero.State == CharacterState::Dead) {
            return;
        }
        SettleTheDead();
        // The state is read again because settling a defeat may have completed the quest. A hero
        // who wins in the same frame in which his health runs out therefore keeps the victory, as
        // the death check below is skipped.
        if (hero.State == CharacterState::CompletedQuest) {
            return;
        }
        if (hero.Health < 0.5) {
            hero.SetState(CharacterState::Dead);
            return;
        }
        PlayAttacks();
        PlayOtherAnimations();
        // Steer overwrites the hero's state, so it runs only when he is idle or walking; otherwise
        // it would cut off an attack in progress.
        if (hero.State == CharacterState::Idle || hero.State == CharacterState::Walking) {
            Steer(hero);
        }
        CheckCorridor();
    }

    int Defeated = 0;
    int ChestsOpened = 0;
    double BonesReceived = 0;
    int Turns = 0;

private:
    // The enemy view: an enemy below 1 health dies in the frame it is seen.
    void SettleTheDead() {
        // Goes by index because DefeatEnemy is expected to take the enemy out of this list during
        // the loop. The --i at the end then revisits the same slot, which holds the next entity.
        // At index 0 the unsigned value wraps round and ++i brings it back to 0.
        for (std::size_t i = 0; i < World.TransformedEntities.size(); ++i) {
            auto* enemy = dynamic_cast<Enemy*>(World.TransformedEntities[i]);
            if (enemy == nullptr || enemy->IsDead || enemy->Health >= 1) {
                continue;
            }
            enemy->IsDead = true;
            enemy->SetState(CharacterState::Dead);
            BonesReceived += World.DefeatEnemy(Find(*enemy));
            ++Defeated;
            // A fallen enemy must not land a blow it had already begun, and no timer may stay
            // behind under its address.
            Pending.erase(enemy);
            SkillTime.erase(enemy);
            --i;
        }
    }

    // Turns a plain reference back into the owning pointer that DefeatEnemy takes, by comparing
    // addresses; the result is null if the quest does not list the enemy.
    std::shared_ptr<Enemy> Find(const Enemy& enemy) const {
        for (const auto& candidate : World.CurrentQuest()->AllEnemies) {
            if (candidate.get() == &enemy) {
                return candidate;
            }
        }
        return nullptr;
    }

    // The battler views: an attack rolls when it starts and lands at the hit frame.
    void PlayAttacks() {
        Hero& hero = *World.Hero;
        Battler* opponent = hero.InFrontOpponent.Get();
        // An opponent below 1 health is already due to be settled as dead, so no new attack is
        // started on it. The Pending check allows one attack at a time.
        if (!Pending.contains(&hero) && opponent != nullptr && opponent->Health >= 1 && hero.CanAttack()) {
            Pending[&hero] = {hero.GetAttackResult(opponent, false, 1, 1, 1), 0};
            hero.StartAttack();
        }
        for (MazeEntity* entity : World.TransformedEntities) {
            auto* enemy = dynamic_cast<Enemy*>(entity);
            // Enemies are put into the attacking state elsewhere; here the attack is only noticed
            // and rolled. Without the Pending check it would be rolled afresh in each frame of the
            // animation.
            if (enemy != nullptr && enemy->State == CharacterState::Attacking && !Pending.contains(enemy)) {
                Pending[enemy] = {enemy->GetAttackResult(enemy->InFrontOpponent.Get(), false, 1, 1, 1), 0};
            }
        }
        // Attacks added above also gain time in this same pass, so at 1/60 second a frame a blow
        // lands about fifteen frames after it starts, counting the first.
        for (auto it = Pending.begin(); it != Pending.end();) {
            it->second.Elapsed += FrameTime;
            if (it->second.Elapsed < AttackAnimation) {
                ++it;
                continue;
            }
            // The downcast is unchecked and holds because only the hero and enemies are ever put
            // into Pending.
            auto* battler = static_cast<Battler*>(it->first);
            battler->PerformAttack(it->second.Roll);
            // Goes back to idle only if the blow left the battler attacking, so that a state set
            // while it landed is not overwritten.
            if (battler->State == CharacterState::Attacking) {
                battler->SetState(CharacterState::Idle);
            }
            it = Pending.erase(it);
        }
    }

    // Skill animations end after a while, and a chest's opening hands out its gem.
    void PlayOtherAnimations() {
        for (std::size_t i = 0; i < World.TransformedEntities.size(); ++i) {
            MazeEntity* entity = World.TransformedEntities[i];
            if (auto* enemy = dynamic_cast<Enemy*>(entity)) {
                const bool animating = enemy->State == CharacterState::DoingSkill ||
                                       enemy->State == CharacterState::StopCharging;
                // The dashes end through their lasting skill parts, which stand in the skill catalogue.
                const bool dashing =
                    enemy->State == CharacterState::ChangingSides || enemy->State == CharacterState::Charging;
                // Time is added only while one of these states lasts, since the && skips the
                // addition otherwise. The first lookup creates the timer at zero, and erasing it
                // below lets the next skill start from zero again.
                if ((animating || dashing) && (SkillTime[enemy] += FrameTime) >= AttackAnimation) {
                    SkillTime.erase(enemy);
                    // Only the standing animations trigger the skill at their end; a dash just
                    // returns to idle.
                    if (animating) {
                        enemy->ActivateSkill(enemy->Ability);
                    }
                    enemy->SetState(CharacterState::Idle);
                }
            } else if (auto* chest = dynamic_cast<TreasureChest*>(entity)) {
                // An attacking chest is one being opened. Setting it to dead right after the gem
                // is given keeps the next frame from paying out again.
                if (chest->State == CharacterState::Attacking) {
                    World.Hero->GainGems(chest->Category, chest->Quality, 1);
                    chest->SetState(CharacterState::Dead);
                    ++ChestsOpened;
                }
            }
        }
    }

    // The walk control: fights what stands in the corridor, else heads for the nearest living enemy
    // along the maze's corridors.
    void Steer(Hero& hero) {
        Quest& quest = *World.CurrentQuest();
        const MazeEntity* near = nullptr;
        for (const MazeEntity* entity : World.TransformedEntities) {
            const auto* enemy = dynamic_cast<const Enemy*>(entity);
            // On the first pass near is null, so an enemy is taken only if its distance is below
            // what TransformedDistanceTo returns for null.
            if (enemy != nullptr && !enemy->IsDead &&
                hero.TransformedDistanceTo(enemy) < hero.TransformedDistanceTo(near)) {
                near = enemy;
            }
        }
        // An enemy in the current corridor comes before any route through the maze, so the search
        // below runs only when the corridor has no living enemy.
        if (near != nullptr) {
            hero.SetWalkingDirection(near->TransformedPosition >= hero.TransformedPosition ? 1 : -1);
            hero.SetState(CharacterState::Walking);
            return;
        }
        const auto next = NextCellTowardAnEnemy(hero);
        if (!next) {
            hero.SetState(CharacterState::Idle);
            return;
        }
        const bool horizontal = quest.MazePlane == MazePlane::Horizontal;
        // A step lies along the corridor when the coordinate across it stays the same. In the
        // horizontal plane, going from (3, 5) to (4, 5) is along, while (3, 6) needs a turn.
        const bool along = horizontal ? next->CellY == hero.CellY : next->CellX == hero.CellX;
        if (!along) {
            // The turn uses up this frame's steering; the next frame searches again in the new
            // plane. Until a turn is allowed, the hero keeps walking towards the middle of his
            // cell.
            if (World.CanChangeMazePlane(hero) > 0) {
                World.ChangeMazePlane(horizontal ? MazePlane::Vertical : MazePlane::Horizontal);
                ++Turns;
                return;
            }
            // Walk on to the centre of the crossing.
            const float centre = MazeEntity::MiddleOfCell(horizontal ? hero.CellX : hero.CellY);
            hero.SetWalkingDirection(centre >= hero.TransformedPosition ? 1 : -1);
        } else {
            const int towards = horizontal ? next->CellX - hero.CellX : next->CellY - hero.CellY;
            hero.SetWalkingDirection(towards > 0 ? 1 : -1);
        }
        hero.SetState(CharacterState::Walking);
    }

    // Searches breadth first over floor cells from the hero's cell, so the first enemy cell taken
    // from the queue is a nearest one by steps. Returns only the first step towards it, as the
    // search is repeated in each frame that needs it, and nothing when no enemy is alive.
    std::optional<MazeCoordinate> NextCellTowardAnEnemy(const Hero& hero) const {
        const Quest& quest = *World.CurrentQuest();
        const Maze& maze = *quest.Maze;
        std::map<std::pair<int, int>, bool> wanted;
        for (const auto& enemy : quest.AllEnemies) {
            if (!enemy->IsDead && enemy->State != CharacterState::Dead) {
                // The cell is worked out afresh before it is read, because an enemy may have moved
                // since it was last set.
                enemy->CalculateMazeCell();
                wanted[{enemy->CellX, enemy->CellY}] = true;
            }
        }
        if (wanted.empty()) {
            return std::nullopt;
        }
        std::map<std::pair<int, int>, std::pair<int, int>> from;
        std::queue<std::pair<int, int>> open;
        const std::pair start{hero.CellX, hero.CellY};
        open.push(start);
        // The start is its own predecessor, which marks it as visited and gives the walk back a
        // place to stop.
        from[start] = start;
        while (!open.empty()) {
            const auto cell = open.front();
            open.pop();
            if (wanted.contains(cell) && cell != start) {
                auto step = cell;
                // Walks back until the predecessor is the start. For a route A, B, C with the
                // enemy in C, step goes from C to B and stops there, because B was reached from A.
                while (from[step] != start) {
                    step = from[step];
                }
                return MazeCoordinate(step.first, step.second);
            }
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const std::pair next{cell.first + dx, cell.second + dy};
                // Cells are marked when queued, not when taken out, so none is queued twice and
                // each keeps the predecessor on a shortest route.
                if (maze.IsFloor(next.first, next.second) && !from.contains(next)) {
                    from[next] = cell;
                    open.push(next);
                }
            }
        }
        // The enemy stands in the hero's own cell: walk on along the corridor.
        return MazeCoordinate(
            hero.CellX + (quest.MazePlane == MazePlane::Horizontal ? hero.WalkingDirection : 0),
            hero.CellY + (quest.MazePlane == MazePlane::Vertical ? hero.WalkingDirection : 0));
    }

    // What must hold after every frame.
    void CheckCorridor() const {
        const auto& corridor = World.TransformedEntities;
        // A failed ASSERT only leaves this method, so the test loops must ask HasFatalFailure
        // after each frame to stop.
        ASSERT_TRUE(World.HeroCorridorIndex().has_value());
        for (std::size_t i = 0; i < corridor.size(); ++i) {
            ASSERT_NE(corridor[i], nullptr);
            if (const auto* enemy = dynamic_cast<const Enemy*>(corridor[i])) {
                ASSERT_FALSE(enemy->IsDead);
                ASSERT_TRUE(enemy->IsTransformed);
            }
        }
        const Quest& quest = *World.CurrentQuest();
        // The small margin allows for float rounding when the hero stands right at the end of a
        // corridor.
        ASSERT_GE(World.Hero->TransformedPosition, quest.MinMazePosition - 0.001F);
        ASSERT_LE(World.Hero->TransformedPosition, quest.MaxMazePosition + 0.001F);
    }

    // The roll is made when the attack starts and kept until the hit frame, so changes during the
    // animation do not lead to a new roll.
    struct PendingAttack {
        Attack Roll;
        float Elapsed = 0;
    };

    GameWorld& World;
    std::map<MazeEntity*, PendingAttack> Pending;
    std::map<MazeEntity*, float> SkillTime;
};

// GoogleTest builds a new fixture for each test, so each starts with a reseeded generator and a
// new world. Random is declared before World so that the seed is in place when the world is
// constructed.
class WorldPlaythroughTest : public ::testing::Test {
protected:
    WorldPlaythroughTest() : Random(2024) {
        StatsManager::Instance().Initialize({});
        // A new game, as the naming screen makes it: a hero, its first life and the story's characters.
        World.CreateNewWorld(0);
    }

    // The order matters: the maze is in place before enemies and items are spawned, and the
    // objectives are finalized once those exist. The quest is not current until the caller passes
    // it to ChooseCurrentQuest.
    std::shared_ptr<Quest> MakeQuest(std::vector<QuestObjective> objectives) {
        auto quest = std::make_shared<Quest>();
        quest->Availability.Key = "Forest_1";
        quest->TimeOfDay = TimeOfDay::MidDay;
        quest->FirstZoneDifficulty = 1;
        quest->Objectives = std::move(objectives);
        quest->Maze =
            MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, StatsManager::MAZE_CELL_COUNT_HORIZONTAL,
                                     StatsManager::MAZE_CELL_COUNT_VERTICAL);
        quest->SpawnEnemiesAndItems(World);
        quest->FinalizeObjectives();
        return quest;
    }

    void Strengthen(double powers) {
        Hero& hero = *World.Hero;
        for (const HeroPowerType power : EnumValues<HeroPowerType>()) {
            hero.PowerLevels[power] = powers;
        }
        // The new power levels reach MaxHealth through this call, so health is filled afterwards;
        // the other way round it would stop at the old maximum.
        hero.CalculateAllStats();
        hero.Health = hero.MaxHealth;
    }

    SeededRandom Random;
    GameWorld World;
};

TEST_F(WorldPlaythroughTest, AHeroClearsAGeneratedMazeAndWinsTheQuest) {
    Strengthen(400);
    auto quest = MakeQuest({QuestObjective{.Category = QuestObjectiveCategory::DefeatAllBosses}});
    const std::size_t enemies = quest->AllEnemies.size();
    ASSERT_GT(enemies, 10U);
    World.ChooseCurrentQuest(quest);
    ASSERT_FALSE(World.MazeLanes.empty());

    FightDriver driver(World);
    int frames = 0;
    // The bound is 72,000 frames, or twenty minutes of game time, so a hero who gets stuck fails
    // the test instead of hanging it.
    for (; frames < 60 * 60 * 20 && World.Hero->State != CharacterState::CompletedQuest; ++frames) {
        driver.Frame();
        ASSERT_FALSE(HasFatalFailure()) << "frame " << frames;
        ASSERT_NE(World.Hero->State, CharacterState::Dead) << "frame " << frames;
    }
    EXPECT_EQ(World.Hero->State, CharacterState::CompletedQuest) << "after " << frames << " frames";
    EXPECT_TRUE(quest->IsCompleted);
    EXPECT_GT(driver.Turns, 0);
    EXPECT_GT(driver.BonesReceived, 0);
    EXPECT_GE(driver.Defeated, 2);
    EXPECT_EQ(World.CurrentReincarnationRecord->QuestsCompleted, 1);
    EXPECT_EQ(World.CurrentReincarnationRecord->SuperBossesKilled, 1);
    // Every cell the hero stood on is marked on the map.
    EXPECT_EQ(quest->Maze->ThickCells[1][1], StatsManager::MAZE_CELL_DISCOVERED);
}

// A weak hero dies; the world closes its life, renews the story's characters, and the hero is reborn
// and fights on in a new quest.
TEST_F(WorldPlaythroughTest, AWeakHeroFallsToTheSuperBossAndIsReborn) {
    // No power is raised here, so the hero goes in with the strength of a new game and is expected
    // to die within five minutes of game time.
    auto quest = MakeQuest({});
    World.ChooseCurrentQuest(quest);
    {
        // The inner scope ends this driver before the rebirth, so its timers and entity addresses
        // are not carried into the next life.
        FightDriver driver(World);
        int frames = 0;
        for (; frames < 60 * 60 * 5 && World.Hero->State != CharacterState::Dead; ++frames) {
            driver.Frame();
            ASSERT_FALSE(HasFatalFailure()) << "frame " << frames;
        }
        ASSERT_EQ(World.Hero->State, CharacterState::Dead) << "after " << frames << " frames";
        EXPECT_LT(World.Hero->Health, 0.5);
    }

    ASSERT_EQ(World.NPCs.size(), 21U);
    // A copy, not a reference, because the comparison below needs the cast as it was before
    // Reincarnate.
    const auto formerCast = World.NPCs;
    World.Reincarnate();
    World.ResetBetweenScenes();
    // One record is the life begun by CreateNewWorld, closed with an end date at index 0, and the
    // other is the new life.
    ASSERT_EQ(World.ReincarnationHistory.size(), 2U);
    ASSERT_EQ(World.NPCs.size(), 21U);
    EXPECT_NE(World.NPCs.front(), formerCast.front()) << "a new life meets a new cast";
    EXPECT_TRUE(World.ReincarnationHistory[0]->EndDate.has_value());

    auto next = MakeQuest({QuestObjective{.Category = QuestObjectiveCategory::DefeatAllBosses}});
    World.ChooseCurrentQuest(next);
    EXPECT_EQ(World.TransformedEntities.front(), World.Hero.get());
    EXPECT_EQ(World.Hero->Health, World.Hero->MaxHealth);
    FightDriver driver(World);
    // Thirty seconds of game time are enough to show that the reborn hero can fight. He may die
    // again, so only one defeated enemy is required.
    for (int frames = 0; frames < 60 * 30 && World.Hero->State != CharacterState::Dead; ++frames) {
        driver.Frame();
        ASSERT_FALSE(HasFatalFailure()) << "frame " << frames;
    }
    EXPECT_GT(driver.Defeated, 0);
}

} // namespace
} // namespace Brindlemoor::Testing
