/*
 * Drives the hero through a quest, one decision pass per tick, over state that is rebound whenever
 * the object is enabled. Bind must run before a tick can act: it takes the world, hero, quest and
 * maze, sizes the solver grids and fills the target list. A tick first settles which enemy is
 * closest, since walking, skills and attacking read that result. Walking then either follows the
 * rodent's rules near an enemy or pursues Target, along the lane or along CurrentPath. Choosing a
 * target and following it are spread over successive ticks, so clearing Target is how any step
 * asks for a new choice.
 */
#include "autoplay/CombatAutoPlayerGameObject.h"

#include "combat_view/battlers/HeroControls.h"
#include "combat_view/hud/SkillButtonGameObject.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/mazes/PlayerTargetMazeEntity.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>
#include <limits>

namespace Brindlemoor::GameObjects::AutoPlayers {

namespace {

using Simulation::AutoPlayerOption;
using Simulation::CharacterState;
using Simulation::MazeCoordinate;

// Nearer than this the rodent's own movement takes over from walking the maze.
constexpr float EnemyNearby = 10;
// A new closest enemy must be this much nearer than the current one to take its place.
constexpr float ClosestEnemyHysteresis = 0.2F;
// Enemies this close on both sides surround the hero.
constexpr float SurroundDistance = 2.0F;
// The way extraction gives up after this many steps.
constexpr int MaxExtractionRounds = 100;

// Ranged enemies get different treatment in movement: the hero does not back off from them between
// attacks, and the Mouse does not try to lure them over its traps.
bool IsRangedAbility(Simulation::EnemySkill ability) {
    using Simulation::EnemySkill;
    return ability == EnemySkill::RangedAttack || ability == EnemySkill::RangedBomber ||
           ability == EnemySkill::PreciseAttackRanged || ability == EnemySkill::PoisonAttackRanged;
}

} // namespace

// ---- binding ----

void CombatAutoPlayerGameObject::OnEnabled() {
    AutoPlayerGameObject::OnEnabled();
    InitialWaitTime = 0.5F;
    Bind();
}

void CombatAutoPlayerGameObject::OnDisabled() {
    Unbind();
    AutoPlayerGameObject::OnDisabled();
}

// The event handlers capture this, so the connections have to be gone before the object is.
void CombatAutoPlayerGameObject::OnDestroyed() {
    Unbind();
    AutoPlayerGameObject::OnDestroyed();
}

// Clears the old connections first, so enabling twice does not make each handler run twice. Hero
// and Maze are raw pointers into objects held through GameWorld and Quest, so the shared pointers
// must be kept as long as they are used.
void CombatAutoPlayerGameObject::Bind() {
    Unbind();
    GameWorld = Managers::GameWorldManager::Instance().GameWorld;
    Hero = GameWorld ? GameWorld->Hero.get() : nullptr;
    Quest = Hero != nullptr ? Hero->CurrentQuest : nullptr;
    Maze = Quest ? Quest->Maze.get() : nullptr;
    // Without a maze nothing is connected, and OrderedUpdate does nothing because it tests the
    // same pointer. Past this point Hero, Quest and Maze are all set, which BuildTargets relies
    // on.
    if (Maze == nullptr) {
        return;
    }
    // Both grids take the dimensions of the thick cells, x outermost. The solver indexes them with
    // the coordinates it uses for ThickCells, so the sizes must agree.
    WasHere.assign(static_cast<std::size_t>(Maze->ThickWidth),
                   std::vector<bool>(static_cast<std::size_t>(Maze->ThickHeight), false));
    CorrectPath = WasHere;
    Subscriptions += Hero->CraftingMaterialsPickedUp.Connect([this](auto&, auto&) { DoCraftItems(); });
    Subscriptions += Hero->EquipmentChanged.Connect([this](auto&) { ManageAncientRelics(); });
    Subscriptions += GameWorld->PlaneChanged.Connect([this](auto&) { MazePlaneChanged(); });
    // A super boss appears after the list was built, so it joins the targets when it spawns.
    Subscriptions +=
        GameWorld->SuperBossSpawned.Connect([this](auto&, const auto& args) { AddTarget(args.Enemy); });
    BuildTargets();
}

void CombatAutoPlayerGameObject::Unbind() {
    Subscriptions.Clear();
}

void CombatAutoPlayerGameObject::BuildTargets() {
    RemainingTargets.clear();
    CompletedTargets.clear();
    // Objectives join before chests. That order settles ties later, because both target searches
    // keep the earlier of two equals.
    for (auto& entity : Quest->GetEntitiesForObjectives()) {
        AddTarget(std::move(entity));
    }
    for (const auto& chest : Quest->TreasureChests) {
        AddTarget(chest);
    }
}

// Drops null entries and compares by identity, so a chest that is also an objective is listed
// once.
void CombatAutoPlayerGameObject::AddTarget(std::shared_ptr<Simulation::MazeEntity> target) {
    if (target &&
        std::find(RemainingTargets.begin(), RemainingTargets.end(), target) == RemainingTargets.end()) {
        RemainingTargets.push_back(std::move(target));
    }
}

// Forgetting the held enemy lets the next FindClosestEnemy take the new closest one outright,
// without the hysteresis test against an enemy picked before the change.
void CombatAutoPlayerGameObject::MazePlaneChanged() {
    ClosestEnemy = nullptr;
    DistanceToClosestEnemy = 0;
    IsHeroSurrounded = false;
}

bool CombatAutoPlayerGameObject::IsAutoMoveMazeOn() const {
    return GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoMoveMaze);
}

std::optional<std::pair<int, int>> CombatAutoPlayerGameObject::PathGoal() const {
    // While the target is on the hero's own lane there is no path, hence no goal cell to report.
    if (!CurrentPath || CurrentPath->empty()) {
        return std::nullopt;
    }
    return std::pair{CurrentPath->back().CellX, CurrentPath->back().CellY};
}

// ---- the tick ----

void CombatAutoPlayerGameObject::OrderedUpdate(float dt) {
    if (Hero == nullptr || Maze == nullptr) {
        return;
    }
    if (Hero->State == CharacterState::CompletedQuest) {
        // The victory panel shows only in this state, so its continue press cannot wait for the rest.
        DealWithQuestRewards();
        return;
    }
    // The tick that crosses the limit still returns. With a wait of 0.5 and dt 0.2 the counter
    // reaches 0.2, 0.4 and 0.6 on three idle ticks, and the fourth is the first to act.
    if (InitialCounter < InitialWaitTime) {
        InitialCounter += dt;
        return;
    }
    // FindClosestEnemy returns early when there is no enemy, so the previous tick's values must be
    // cleared here.
    DistanceToClosestEnemy = 0;
    IsHeroSurrounded = false;
    FindClosestEnemy();
    DealWithPowerUp();
    DealWithQuestRewards();
    DoMoveMaze();
    DoSkills();
    DoAutoAttack();
}

void CombatAutoPlayerGameObject::FindClosestEnemy() {
    // The cast also yields null when the closest entity is not an Enemy, which then counts as
    // having none.
    auto* closest = dynamic_cast<Simulation::Enemy*>(Hero->ClosestEnemy(*Hero));
    if (closest == nullptr) {
        ClosestEnemy = nullptr;
        return;
    }
    // A dead enemy is replaced at once; a living one only past the hysteresis. With the current
    // enemy at 5.0, a rival at 4.9 is refused (5.1 is not below 5.0) and one at 4.7 is taken (4.9
    // is). This stops the hero from turning back and forth between two nearly equal enemies.
    Simulation::Enemy* current = ClosestEnemy.Get();
    if (current == nullptr || current->IsDead || current->Health <= 0 ||
        current->State == CharacterState::Dead) {
        ClosestEnemy = closest;
    } else if (closest != current && Hero->TransformedDistanceTo(*closest) + ClosestEnemyHysteresis <
                                         Hero->TransformedDistanceTo(*current)) {
        ClosestEnemy = closest;
    }
    // Measured to the enemy that was kept, which may be slightly farther than the one just found.
    DistanceToClosestEnemy = Hero->TransformedDistanceTo(ClosestEnemy.Get());
    IsHeroSurrounded = CheckSurrounded();
}

bool CombatAutoPlayerGameObject::CheckSurrounded() const {
    if (Hero->MazeLane == nullptr) {
        return false;
    }
    bool behind = false;
    bool ahead = false;
    for (Simulation::MazeEntity* entity : Hero->MazeLane->Entities) {
        if (dynamic_cast<Simulation::Enemy*>(entity) == nullptr ||
            Hero->TransformedDistanceTo(*entity) > SurroundDistance) {
            continue;
        }
        // Behind means a lower lane position, whichever way the hero faces, and an equal position
        // counts as behind. For a hero at 10, enemies at 9 and 11.5 surround it; enemies at 9 and
        // 12.5 do not, as the second is beyond 2.0.
        if (entity->TransformedPosition <= Hero->TransformedPosition) {
            behind = true;
        } else {
            ahead = true;
        }
    }
    return behind && ahead;
}

// ---- walking the maze ----

void CombatAutoPlayerGameObject::DoMoveMaze() {
    if (!GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoMoveMaze) ||
        !Hero->IsStateTransitionAllowedTo(CharacterState::Walking)) {
        return;
    }
    // Target and CurrentPath are left as they are, so the walk can resume once the enemy is gone.
    if (ClosestEnemy && DistanceToClosestEnemy <= EnemyNearby) {
        DoHeroSpecificMovement();
        return;
    }
    // Choosing uses up this tick; walking starts on a later one.
    if (!Target) {
        ChooseTarget();
        return;
    }
    // A picked cell is done when the hero enters it. A quest target is done only when dead, so
    // standing in its cell is not enough.
    if (dynamic_cast<Simulation::PlayerTargetMazeEntity*>(Target.get()) != nullptr) {
        if (Target->CellX == Hero->CellX && Target->CellY == Hero->CellY) {
            Target.reset();
            return;
        }
    } else if (Target->State == CharacterState::Dead) {
        std::erase(RemainingTargets, Target);
        CompletedTargets.push_back(Target);
        Target.reset();
        return;
    }
    // On a shared lane the positions alone give the direction. The path is dropped here, which is
    // why a hero that later leaves the lane reaches the test for a missing path below.
    if (Target->MazeLane != nullptr && Target->MazeLane == Hero->MazeLane) {
        CurrentPath.reset();
        Hero->SetStateDelayed(CharacterState::Walking,
                              Target->TransformedPosition > Hero->TransformedPosition ? 1 : -1);
        return;
    }
    if (!CurrentPath) {
        // The target was on the hero's lane when it was chosen and the hero has left that lane since:
        // there is no way to follow, so choose again rather than stand still.
        Target.reset();
        return;
    }
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < CurrentPath->size(); ++i) {
        if ((*CurrentPath)[i].CellX == Hero->CellX && (*CurrentPath)[i].CellY == Hero->CellY) {
            next = i + 1;
        }
    }
    // Either the hero has strayed off the path or it stands on the last cell. Both give up the
    // target, and the next tick chooses again from where the hero is.
    if (!next || *next >= CurrentPath->size()) {
        Target.reset();
        return;
    }
    const MazeCoordinate n = (*CurrentPath)[*next];
    // A hero without a lane is treated as being on a horizontal one.
    const bool horizontal = Hero->MazeLane == nullptr || Hero->MazeLane->IsHorizontal();
    // The next cell lies in another row, which a horizontal lane cannot reach, so the hero must
    // change plane. The test below is the same for a vertical lane and another column.
    if (n.CellY != Hero->CellY && horizontal) {
        WalkTowardsCellMiddle(Hero->CellX, Hero->WorldX);
        return;
    }
    if (n.CellX != Hero->CellX && !horizontal) {
        WalkTowardsCellMiddle(Hero->CellY, Hero->WorldY);
        return;
    }
    // Neighbouring path cells differ in one coordinate, so one sign is enough. From (4,2), next
    // cell (5,2) gives 1 and (3,2) gives -1.
    if (Hero->CellX < n.CellX || Hero->CellY < n.CellY) {
        Hero->SetStateDelayed(CharacterState::Walking, 1);
    } else if (Hero->CellX > n.CellX || Hero->CellY > n.CellY) {
        Hero->SetStateDelayed(CharacterState::Walking, -1);
    }
}

// The path turns here: change plane when the hero may, else walk to the middle of its cell first.
void CombatAutoPlayerGameObject::WalkTowardsCellMiddle(int cell, float position) {
    if (GameWorld->CanChangeMazePlane(*Hero) >= 1) {
        Hero->SetState(CharacterState::ExitMazePlane);
        return;
    }
    // The caller passes the cell and world position along the current lane's axis. A hero exactly
    // on the middle walks in direction 1.
    const float middle = Simulation::MazeEntity::MiddleOfCell(cell);
    Hero->SetStateDelayed(CharacterState::Walking, middle < position ? -1 : 1);
}

// Prefers the nearest target on the hero's own lane, which needs no path. The maze is solved only
// when that lane holds none.
void CombatAutoPlayerGameObject::ChooseTarget() {
    Simulation::MazeEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& target : RemainingTargets) {
        if (target->MazeLane == nullptr || target->MazeLane != Hero->MazeLane) {
            continue;
        }
        const float distance = target->TransformedDistanceTo(*Hero);
        if (best == nullptr || distance < bestDistance) {
            best = target.get();
            bestDistance = distance;
        }
    }
    if (best == nullptr) {
        ChooseMazePath();
        return;
    }
    // The search kept a raw pointer; this second pass finds the shared pointer that Target has to
    // hold.
    for (const auto& target : RemainingTargets) {
        if (target.get() == best) {
            Target = target;
        }
    }
}

void CombatAutoPlayerGameObject::ChooseMazePath() {
    // If no target can be reached, Target stays empty and the search runs again on the next
    // walking tick.
    CurrentPath = std::vector<MazeCoordinate>{};
    int best = std::numeric_limits<int>::max();
    const MazeCoordinate start{Hero->CellX, Hero->CellY};
    for (const auto& target : RemainingTargets) {
        MazeCoordinate end{target->CellX, target->CellY};
        // Marks left from the previous target would block this search and inflate its cell count.
        ClearGrids();
        if (!Maze->IsInsideThick(end.CellX, end.CellY) ||
            !MazeSolveRecursive(start.CellX, start.CellY, end.CellX, end.CellY)) {
            continue;
        }
        // The solver returns at the end cell before marking it, and marks nothing when start and
        // end coincide. With both marked, a straight run from (4,2) to (6,2) counts 3 cells, and a
        // target in the hero's own cell counts 1.
        CorrectPath[start.CellX][start.CellY] = true;
        CorrectPath[end.CellX][end.CellY] = true;
        int cells = 0;
        for (const auto& column : CorrectPath) {
            cells += static_cast<int>(std::count(column.begin(), column.end(), true));
        }
        if (cells >= best) {
            continue;
        }
        // One cell means the target shares the hero's cell but not its lane. CrossingStep moves
        // end one cell on, so the extracted path has somewhere to lead. No later target can beat a
        // count of 1.
        if (cells == 1) {
            if (!CrossingStep(end)) {
                continue;
            }
            best = 1;
        } else {
            best = cells;
        }
        Target = target;
        // Must happen before the next ClearGrids, since the path is read from CorrectPath.
        CurrentPath = ExtractPath(start, end);
    }
}

void CombatAutoPlayerGameObject::ClearGrids() {
    for (auto& column : WasHere) {
        std::fill(column.begin(), column.end(), false);
    }
    for (auto& column : CorrectPath) {
        std::fill(column.begin(), column.end(), false);
    }
}

// Depth-first search that tries x-1, x+1, y-1, then y+1 and stops at the first route found. Where
// the maze has loops that route need not be the shortest, so targets are compared by the route
// found. The end test comes before the wall test, so an end cell marked as wall can still be
// reached.
bool CombatAutoPlayerGameObject::MazeSolveRecursive(int x, int y, int endX, int endY) {
    if (x == endX && y == endY) {
        return true;
    }
    if (!Maze->IsInsideThick(x, y) || Maze->ThickCells[x][y] == Simulation::Maze::Wall || WasHere[x][y]) {
        return false;
    }
    // Marked before recursing; otherwise two open neighbours would call each other without end.
    WasHere[x][y] = true;
    const bool found = (x > 0 && MazeSolveRecursive(x - 1, y, endX, endY)) ||
                       (x < Maze->ThickWidth - 1 && MazeSolveRecursive(x + 1, y, endX, endY)) ||
                       (y > 0 && MazeSolveRecursive(x, y - 1, endX, endY)) ||
                       (y < Maze->ThickHeight - 1 && MazeSolveRecursive(x, y + 1, endX, endY));
    // Set while the recursion unwinds, so dead ends stay unmarked and only the successful route
    // shows in CorrectPath.
    if (found) {
        CorrectPath[x][y] = true;
    }
    return found;
}

std::vector<MazeCoordinate> CombatAutoPlayerGameObject::ExtractPath(MazeCoordinate start,
                                                                    MazeCoordinate end) const {
    std::vector<MazeCoordinate> path{start};
    MazeCoordinate at = start;
    // Each round adds one cell, so a path holds at most 101 including the start. A longer route is
    // cut there; DoMoveMaze drops the target at the last cell and chooses again.
    for (int round = 0; round < MaxExtractionRounds && !(at == end); ++round) {
        bool moved = false;
        for (const MazeCoordinate step :
             {MazeCoordinate{at.CellX + 1, at.CellY}, MazeCoordinate{at.CellX - 1, at.CellY},
              MazeCoordinate{at.CellX, at.CellY + 1}, MazeCoordinate{at.CellX, at.CellY - 1}}) {
            // The bounds test has to precede the grid lookup. Skipping cells already taken keeps
            // the walk from turning back: with (4,2), (5,2) and (5,3) marked, it goes from (5,2)
            // to (5,3) because (4,2) is already in the path.
            if (Maze->IsInsideThick(step.CellX, step.CellY) && CorrectPath[step.CellX][step.CellY] &&
                std::find(path.begin(), path.end(), step) == path.end()) {
                path.push_back(step);
                at = step;
                moved = true;
                break;
            }
        }
        if (!moved) {
            break;
        }
    }
    return path;
}

// The hero stands in the cell of a target on the other lane through it: lead one cell into that lane.
bool CombatAutoPlayerGameObject::CrossingStep(MazeCoordinate& end) {
    const auto lanes = GameWorld->MazeCoordinateToMazeLaneMap.find(end);
    // A cell with fewer than two lanes has no other lane to cross into.
    if (lanes == GameWorld->MazeCoordinateToMazeLaneMap.end() || lanes->second.size() < 2) {
        return false;
    }
    for (const Simulation::MazeLane* lane : lanes->second) {
        if (lane == Hero->MazeLane) {
            continue;
        }
        if (lane->IsHorizontal()) {
            // Steps towards the lane's End, or back from it when already there. With End at x 9,
            // cell 6 becomes 7 and cell 9 becomes 8.
            end.CellX += end.CellX < lane->End.CellX ? 1 : -1;
        } else {
            end.CellY += end.CellY < lane->End.CellY ? 1 : -1;
        }
        break;
    }
    if (Maze->IsInsideThick(end.CellX, end.CellY)) {
        // ExtractPath walks marked cells only, so the added cell needs its mark.
        CorrectPath[end.CellX][end.CellY] = true;
    }
    return true;
}

void CombatAutoPlayerGameObject::SetPlayerMazePath(int destinationCellX, int destinationCellY) {
    if (!GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoMoveMaze) || Hero == nullptr ||
        Maze == nullptr || !Maze->IsInsideThick(destinationCellX, destinationCellY)) {
        return;
    }
    // This target never joins RemainingTargets, so once dropped it is not chosen again and the
    // quest targets take over.
    auto target = std::make_shared<Simulation::PlayerTargetMazeEntity>(*GameWorld);
    target->CellX = destinationCellX;
    target->CellY = destinationCellY;
    target->WorldX = Simulation::MazeEntity::MiddleOfCell(destinationCellX);
    target->WorldY = Simulation::MazeEntity::MiddleOfCell(destinationCellY);
    CurrentPath = std::vector<MazeCoordinate>{};
    ClearGrids();
    const MazeCoordinate start{Hero->CellX, Hero->CellY};
    MazeCoordinate end{destinationCellX, destinationCellY};
    // Target is replaced only once a route exists. Without one the former target remains but its
    // path is now empty, so DoMoveMaze gives it up unless it is on the hero's lane.
    if (!MazeSolveRecursive(start.CellX, start.CellY, end.CellX, end.CellY)) {
        return;
    }
    CorrectPath[start.CellX][start.CellY] = true;
    CorrectPath[end.CellX][end.CellY] = true;
    int cells = 0;
    for (const auto& column : CorrectPath) {
        cells += static_cast<int>(std::count(column.begin(), column.end(), true));
    }
    if (cells == 1 && !CrossingStep(end)) {
        return;
    }
    Target = std::move(target);
    CurrentPath = ExtractPath(start, end);
}

// ---- moving near an enemy ----

void CombatAutoPlayerGameObject::MoveRelativeToClosestEnemy(bool moveTowards) {
    const Simulation::Enemy* enemy = ClosestEnemy.Get();
    if (enemy == nullptr) {
        return;
    }
    const int s = moveTowards ? 1 : -1;
    // For a hero at 10 and an enemy at 12, approaching gives 1 and backing off -1. With the enemy
    // at 8 the signs swap.
    const int d = enemy->TransformedPosition <= Hero->TransformedPosition ? -s : s;
    if (moveTowards) {
        Hero->SetStateDelayed(CharacterState::Walking, d);
        return;
    }
    const float bound = d < 0 ? Quest->MinMazePosition : Quest->MaxMazePosition;
    // Within 1 of the quest's end there is no room to retreat, so the hero stands and turns back
    // to the enemy. At 0.8 with the lower bound at 0, d is -1 and it idles facing 1.
    if (Hero->TransformedDistanceTo(bound) <= 1) {
        Hero->SetStateDelayed(CharacterState::Idle, -d);
    } else {
        Hero->SetStateDelayed(CharacterState::Walking, d);
    }
}

// Backing off fills the time until the next attack, so it ends as soon as AttackDelay runs out.
// When surrounded, leaving one enemy would lead towards another.
bool CombatAutoPlayerGameObject::ShouldMoveAwayFromEnemy() const {
    const Simulation::Enemy* enemy = ClosestEnemy.Get();
    if (enemy == nullptr || IsRangedAbility(enemy->Ability) || IsHeroSurrounded) {
        return false;
    }
    return Hero->AttackDelay > 0;
}

// Starts from the back-off decision, which most rodents override when a skill listed for them is
// ready or live. DoMoveMaze calls this only with a closest enemy set, and the Mouse case
// dereferences it without a further test.
void CombatAutoPlayerGameObject::DoHeroSpecificMovement() {
    using Simulation::SkillType;
    const bool backOff = ShouldMoveAwayFromEnemy();
    bool towards = !backOff;
    switch (Hero->RodentType) {
    case Simulation::RodentType::Mouse: {
        // Returns without giving an order, leaving the hero's movement alone while the skill is
        // live.
        if (IsLive(SkillType::Assassinate)) {
            return;
        }
        if (IsHeroSurrounded && Hero->IsStealthed) {
            const float a = Hero->TransformedDistanceTo(Quest->MinMazePosition);
            const float b = Hero->TransformedDistanceTo(Quest->MaxMazePosition);
            // Walks towards the farther end of the maze: 3 from the lower bound and 20 from the
            // upper gives 1.
            Hero->SetStateDelayed(CharacterState::Walking, a < b ? 1 : -1);
            return;
        }
        const Simulation::Enemy* enemy = ClosestEnemy.Get();
        const auto traps = GameWorld->GetSkillEffects(SkillType::MouseTrap);
        if (!IsRangedAbility(enemy->Ability) && !traps.empty() && DistanceToClosestEnemy <= 5) {
            for (const auto& trap : traps) {
                const auto x = static_cast<float>(trap->X);
                // Traps ten or more away are passed over. The first one nearer decides the move,
                // and the rest are not looked at.
                if (Hero->TransformedDistanceTo(x) >= 10) {
                    continue;
                }
                if (enemy->TransformedPosition >= Hero->TransformedPosition) {
                    // Retreats until the trap lies more than 3 ahead, between hero and enemy, then
                    // waits facing it. With the enemy at 14 and a trap at 12, a hero at 10 backs
                    // off (9 <= 10) and one at 8.9 stands. The other branch mirrors this for an
                    // enemy on the lower side.
                    if (x - 3 <= Hero->TransformedPosition) {
                        MoveRelativeToClosestEnemy(false);
                    } else {
                        Hero->SetStateDelayed(CharacterState::Idle, 1);
                    }
                } else if (x + 3 >= Hero->TransformedPosition) {
                    MoveRelativeToClosestEnemy(false);
                } else {
                    Hero->SetStateDelayed(CharacterState::Idle, -1);
                }
                return;
            }
        }
        towards = towards || IsReady(SkillType::DoubleStrike) || IsReady(SkillType::MouseTrap) ||
                  IsReady(SkillType::Assassinate);
        break;
    }
    case Simulation::RodentType::Capybara:
        towards = towards || IsReady(SkillType::ShieldCharge) || IsReady(SkillType::Vengeance);
        break;
    case Simulation::RodentType::Porcupine:
        towards = towards || IsLive(SkillType::QuillStorm) || IsReady(SkillType::Smash) ||
                  IsReady(SkillType::Rabies) || IsRunning(SkillType::Thorns);
        break;
    case Simulation::RodentType::Beaver:
        towards = towards || IsLive(SkillType::MagicBeam) || IsReady(SkillType::MagicBolt);
        break;
    // Has no skill that overrides the decision, so it backs off whenever ShouldMoveAwayFromEnemy
    // says so.
    case Simulation::RodentType::Rat:
        break;
    case Simulation::RodentType::Weasel:
        towards = towards || IsReady(SkillType::Fire) || IsReady(SkillType::Plunder) ||
                  IsReady(SkillType::KidneyStab) || IsReady(SkillType::AThousandCuts);
        break;
    }
    MoveRelativeToClosestEnemy(towards);
}

// ---- attacking ----

void CombatAutoPlayerGameObject::DoAutoAttack() {
    using Simulation::SkillType;
    if (!GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoAttack)) {
        return;
    }
    // While one of these is live the hero neither turns nor attacks.
    for (const SkillType channelled :
         {SkillType::MagicBeam, SkillType::QuillStorm, SkillType::ShieldCharge, SkillType::Assassinate}) {
        if (IsLive(channelled)) {
            return;
        }
    }
    // A stealthed, surrounded hero is left to its walk. These tests come before
    // FaceEnemyImmediately, which would otherwise turn the hero and reset its delayed state even
    // when no attack can follow.
    if ((IsHeroSurrounded && Hero->IsStealthed) ||
        !Hero->IsStateTransitionAllowedTo(CharacterState::Attacking)) {
        return;
    }
    FaceEnemyImmediately();
    if (CombatScene::HeroAttackGameObject* attack = HeroAttackGameObject.Get()) {
        attack->DoAattack();
    }
}

void CombatAutoPlayerGameObject::FaceEnemyImmediately() {
    const Simulation::Enemy* enemy = ClosestEnemy.Get();
    if (enemy == nullptr) {
        return;
    }
    // An enemy at exactly the hero's position gives direction 1.
    Hero->SetWalkingDirection(enemy->TransformedPosition < Hero->TransformedPosition ? -1 : 1);
    // Walking runs earlier in the tick and may have set a delayed state with its own direction;
    // resetting it keeps the turn made here.
    Hero->ResetDelayedState();
}

// Turns first so the skill starts facing the enemy. The turn happens even if the button press then
// does nothing.
void CombatAutoPlayerGameObject::DoSkill(int index) {
    FaceEnemyImmediately();
    PressSkillButton(index);
}

void CombatAutoPlayerGameObject::PressSkillButton(int index) {
    // An index outside the six buttons is ignored, as is a button whose handle yields nothing.
    if (index < 0 || index >= static_cast<int>(SkillButtons.size())) {
        return;
    }
    if (CombatScene::SkillButtonGameObject* button = SkillButtons[static_cast<std::size_t>(index)].Get()) {
        button->DoSkill();
    }
}

} // namespace Brindlemoor::GameObjects::AutoPlayers
