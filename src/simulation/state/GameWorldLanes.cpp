// The world's lanes, its corridor view and the hero's turns into crossing corridors.

#include "rules/StatsManager.h"
#include "simulation/characters/Construct.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/characters/SkeletonArcher.h"
#include "simulation/characters/SkeletonWarrior.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/Quest.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/CorridorSort.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Simulation {

namespace {

// Looks at the type alone, not at the side or at whether it is alive, so callers check those
// themselves. A null pointer gives false.
bool IsSkeleton(const MazeEntity* entity) {
    return dynamic_cast<const SkeletonWarrior*>(entity) != nullptr ||
           dynamic_cast<const SkeletonArcher*>(entity) != nullptr;
}

// Walks one row or column of the thick grid and keeps every run of two or more floor cells.
template <class CellAt>
void CollectRuns(int count, CellAt cellAt, const Maze& maze, std::vector<std::unique_ptr<MazeLane>>& lanes) {
    std::unique_ptr<MazeLane> open;
    auto close = [&] {
        // A run of one cell is dropped: it is usually a cell of a crossing corridor, seen side on,
        // which the scan in the other direction collects. With floor at cells 2, 3 and 4 and a
        // wall at 5, the lane kept runs from 2 to 4.
        if (open != nullptr && !(open->Start == open->End)) {
            lanes.push_back(std::move(open));
        }
        open.reset();
    };
    for (int i = 0; i < count; ++i) {
        const MazeCoordinate coordinate = cellAt(i);
        // Any value from Floor upward counts as floor, not just Floor itself.
        if (maze.ThickCells[static_cast<std::size_t>(coordinate.CellX)]
                           [static_cast<std::size_t>(coordinate.CellY)] >= Maze::Floor) {
            if (open == nullptr) {
                open = std::make_unique<MazeLane>(coordinate, coordinate);
            } else {
                open->End = coordinate;
            }
        } else {
            close();
        }
    }
    // Closes a run that reaches the edge of the grid, where no wall has ended it.
    close();
}

} // namespace

void GameWorld::MakeMazeLanes() {
    // Clearing the list destroys the lanes, so the map of raw pointers into it must be cleared
    // with it. Lane pointers held by entities dangle from here until they are set again below.
    MazeLanes.clear();
    MazeCoordinateToMazeLaneMap.clear();
    Quest* quest = CurrentQuest();
    if (quest == nullptr || quest->Maze == nullptr) {
        if (Hero != nullptr) {
            Hero->MazeLane = nullptr;
        }
        return;
    }
    const Maze& maze = *quest->Maze;
    // Rows are scanned before columns, which gives the order that the lane list and the cell map
    // promise.
    for (int y = 0; y < maze.ThickHeight; ++y) {
        CollectRuns(
            maze.ThickWidth, [y](int x) { return MazeCoordinate(x, y); }, maze, MazeLanes);
    }
    for (int x = 0; x < maze.ThickWidth; ++x) {
        CollectRuns(
            maze.ThickHeight, [x](int y) { return MazeCoordinate(x, y); }, maze, MazeLanes);
    }
    for (const auto& lane : MazeLanes) {
        for (int i = 0; i < lane->Length(); ++i) {
            const MazeCoordinate cell = lane->IsHorizontal()
                                            ? MazeCoordinate(lane->Start.CellX + i, lane->Start.CellY)
                                            : MazeCoordinate(lane->Start.CellX, lane->Start.CellY + i);
            // Runs within one row or column never overlap, so a cell gets at most one horizontal
            // and one vertical lane. A floor cell with no floor neighbour gets none and is absent
            // from the map.
            MazeCoordinateToMazeLaneMap[cell].push_back(lane.get());
        }
    }
    // The hero's cell is used as it stands, unlike those of the chests, items and enemies, which
    // are recalculated first.
    Hero->MazeLane = GetLaneForEntity(*Hero);
    for (const auto& chest : quest->TreasureChests) {
        chest->CalculateMazeCell();
        chest->MazeLane = GetLaneForEntity(*chest);
    }
    for (const auto& item : quest->QuestObjectiveItems) {
        item->CalculateMazeCell();
        item->MazeLane = GetLaneForEntity(*item);
    }
    for (const auto& enemy : quest->AllEnemies) {
        enemy->CalculateMazeCell();
        // Enemies are entered in the lane's entity list, whereas chests and objective items above
        // only get their lane pointer. An enemy whose cell has no lane is left out.
        if (MazeLane* lane = GetLaneForEntity(*enemy)) {
            lane->AddEntity(*enemy);
        }
        enemy->LastKnownX = enemy->WorldX;
        enemy->LastKnownY = enemy->WorldY;
    }
    for (const auto& lane : MazeLanes) {
        SortAndIndexMazeLane(*lane);
    }
    // A separate pass, so that every enemy is in its lane and indexed before any of them chooses a
    // direction. The starting way along the lane is up or down with about equal chance.
    for (const auto& enemy : quest->AllEnemies) {
        enemy->SetNewMazeDirection(0.016F);
        enemy->SetWalkingDirection(Extensions::Rnd().NextDouble() <= 0.5 ? 1 : -1);
    }
}

MazeLane* GameWorld::GetLaneForCoordinate(MazeCoordinate coordinate, bool isHorizontal) const {
    const auto found = MazeCoordinateToMazeLaneMap.find(coordinate);
    if (found == MazeCoordinateToMazeLaneMap.end() || found->second.empty()) {
        return nullptr;
    }
    // With a single lane through the cell the wanted orientation is ignored: asking for a
    // horizontal lane in a vertical corridor gives the vertical one. The flag decides only where
    // two lanes cross.
    if (found->second.size() == 1) {
        return found->second.front();
    }
    for (MazeLane* lane : found->second) {
        if (lane->IsHorizontal() == isHorizontal) {
            return lane;
        }
    }
    return nullptr;
}

MazeLane* GameWorld::GetLaneForEntity(const MazeEntity& entity) const {
    const float centreX = MazeEntity::MiddleOfCell(entity.CellX);
    const float centreY = MazeEntity::MiddleOfCell(entity.CellY);
    bool isHorizontal = false;
    // An entity off the centre of its cell shows its lane by the axis it is off on: exactly on the
    // middle in Y means it is travelling along X, so horizontal. The comparison is exact, so
    // positions must be set from MiddleOfCell and not merely come close. At the very centre both
    // lanes fit, and the quest's plane decides.
    if (entity.WorldX != centreX || entity.WorldY != centreY) {
        isHorizontal = entity.WorldY == centreY;
    } else {
        const Quest* quest = CurrentQuest();
        isHorizontal = quest == nullptr || quest->MazePlane == MazePlane::Horizontal;
    }
    return GetLaneForCoordinate(MazeCoordinate(entity.CellX, entity.CellY), isHorizontal);
}

// Orders by world position along the lane, while the corridor view orders by TransformedPosition.
// LaneIndex is shared by both, so it holds whichever was written last.
void GameWorld::SortAndIndexMazeLane(MazeLane& mazeLane) {
    if (mazeLane.IsHorizontal()) {
        StableSortBy(mazeLane.Entities, [](const MazeEntity* entity) { return entity->WorldX; });
    } else {
        StableSortBy(mazeLane.Entities, [](const MazeEntity* entity) { return entity->WorldY; });
    }
    for (std::size_t i = 0; i < mazeLane.Entities.size(); ++i) {
        mazeLane.Entities[i]->LaneIndex = static_cast<int>(i);
    }
}

// Compares the address with the current lanes and never follows it, so it can be asked about a
// lane that MakeMazeLanes has since destroyed.
bool GameWorld::IsLaneOfThisMaze(const MazeLane* lane) const {
    return lane != nullptr && std::any_of(MazeLanes.begin(), MazeLanes.end(),
                                          [lane](const auto& own) { return own.get() == lane; });
}

// The caller must not add an entity that is already in the list, as nothing here checks for it.
// Except for the hero, the entity also changes over to the hero's lane, so the hero's MazeLane
// should be set first.
void GameWorld::AddTransformedEntity(MazeEntity& entity) {
    entity.IsTransformed = true;
    if (&entity != Hero.get()) {
        // A lane of an earlier maze is gone; only a lane of this one can be left.
        if (IsLaneOfThisMaze(entity.MazeLane)) {
            entity.MazeLane->RemoveEntity(entity);
        }
        if (Hero != nullptr && IsLaneOfThisMaze(Hero->MazeLane)) {
            Hero->MazeLane->AddEntity(entity);
        }
    }
    TransformedEntities.push_back(&entity);
    // Runs last, once the entity is marked and in its lane; SortAndSpaceTransformedEntities orders
    // the list by the position.
    entity.CalculateTransformedPosition();
}

void GameWorld::RemoveTransformedEntity(MazeEntity& entity) {
    // Shifts the later entries down, so a loop over the list must work by index and check the size
    // again. An entity that is not in the list does no harm.
    std::erase(TransformedEntities, &entity);
    entity.IsTransformed = false;
    // A lane may hold it although its own lane pointer says otherwise, or points at a lane of an earlier
    // maze.
    for (const auto& lane : MazeLanes) {
        if (lane->Contains(entity)) {
            lane->RemoveEntity(entity);
        }
    }
    entity.MazeLane = nullptr;
}

void GameWorld::ReleaseConstruct(MazeEntity& construct) {
    RemoveTransformedEntity(construct);
}

std::optional<std::size_t> GameWorld::HeroCorridorIndex() const {
    if (Hero == nullptr) {
        return std::nullopt;
    }
    const auto found = std::find(TransformedEntities.begin(), TransformedEntities.end(), Hero.get());
    if (found == TransformedEntities.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - TransformedEntities.begin());
}

// Sets the ends of the corridor the hero stands in by walking from its cell both ways to the first
// wall. The hero's cell and the quest's plane must be up to date.
void GameWorld::CalculateMinMaxMazeLocations() {
    Quest* quest = CurrentQuest();
    if (quest == nullptr || quest->Maze == nullptr) {
        return;
    }
    const Maze& maze = *quest->Maze;
    const int x = Hero->CellX;
    const int y = Hero->CellY;
    // A cell outside the grid is not a wall, and the bounds are tested before the cell is read.
    const auto wall = [&maze](int cx, int cy) { return maze.IsInsideThick(cx, cy) && !maze.IsFloor(cx, cy); };
    const bool vertical = quest->MazePlane == MazePlane::Vertical;
    const int own = vertical ? y : x;
    const int count = vertical ? maze.ThickHeight : maze.ThickWidth;
    float minPosition = MazeEntity::MiddleOfCell(own);
    float maxPosition = minPosition;
    for (int c = own - 1; c >= 0; --c) {
        if (vertical ? wall(x, c) : wall(c, y)) {
            // The limit is the middle of the last open cell, one cell size back from the wall.
            // With the hero in cell 5 and walls at 2 and 9, the corridor runs from the middle of
            // cell 3 to the middle of cell 8. If no wall is met, that limit stays at the middle of
            // the hero's own cell.
            minPosition = MazeEntity::MiddleOfCell(c) + Managers::StatsManager::MAZE_CELL_SIZE;
            break;
        }
    }
    for (int c = own + 1; c < count; ++c) {
        if (vertical ? wall(x, c) : wall(c, y)) {
            maxPosition = MazeEntity::MiddleOfCell(c) - Managers::StatsManager::MAZE_CELL_SIZE;
            break;
        }
    }
    quest->MinMazePosition = minPosition;
    quest->MaxMazePosition = maxPosition;
}

// Rebuilds the view from nothing, so the hero's lane, the quest's plane and the corridor's limits
// must be set before the call. Constructs of skill effects are not gathered here; ChangeMazePlane
// adds those that follow.
void GameWorld::TransformEntities() {
    TransformedEntities.clear();
    DefeatedEnemies.clear();
    Quest* quest = CurrentQuest();
    if (Hero == nullptr) {
        return;
    }
    AddTransformedEntity(*Hero);
    if (quest == nullptr) {
        return;
    }
    const float cx = MazeEntity::MiddleOfCell(Hero->CellX);
    const float cy = MazeEntity::MiddleOfCell(Hero->CellY);
    const MazePlane plane = quest->MazePlane;
    // Either test is enough: the entity lies between the corridor's limits in this plane, or it
    // belongs to the hero's lane. The null check keeps entities without a lane from matching a
    // hero without one.
    const auto onCorridor = [&](MazeEntity& entity) {
        return entity.IsInPlane(plane, quest->MinMazePosition, quest->MaxMazePosition, cx, cy) ||
               (entity.MazeLane != nullptr && entity.MazeLane == Hero->MazeLane);
    };
    for (const auto& item : quest->QuestObjectiveItems) {
        if (onCorridor(*item)) {
            item->TransformToPlane(plane);
            AddTransformedEntity(*item);
        }
    }
    for (const auto& chest : quest->TreasureChests) {
        if (onCorridor(*chest)) {
            chest->TransformToPlane(plane);
            AddTransformedEntity(*chest);
        }
    }
    for (const auto& enemy : quest->AllEnemies) {
        // Done for every enemy, also those left off the corridor, before any of them is tested.
        enemy->ResetForMazePlane();
        if (!onCorridor(*enemy)) {
            continue;
        }
        enemy->TransformToPlane(plane);
        // Dead enemies stay out of the view and so take no part in sorting, spacing or updates.
        // Their bodies go to DefeatedEnemies until consumed.
        if (!enemy->IsDead) {
            enemy->SetState(CharacterState::Idle);
            AddTransformedEntity(*enemy);
        } else if (!enemy->HasBeenConsumed) {
            DefeatedEnemies.push_back(enemy);
        }
    }
}

// Adds 1 for an opening on one side and 2 for the other, so both give 3. In the vertical plane the
// cell at X - 1 gives 2 and X + 1 gives 1; in the horizontal plane Y - 1 gives 1 and Y + 1 gives
// 2.
int GameWorld::CanChangeMazePlane(const MazeEntity& entity) {
    const Quest* quest = CurrentQuest();
    if (quest == nullptr || quest->Maze == nullptr) {
        return 0;
    }
    const auto found = MazeCoordinateToMazeLaneMap.find(MazeCoordinate(entity.CellX, entity.CellY));
    if (found == MazeCoordinateToMazeLaneMap.end() || found->second.size() <= 1) {
        return 0;
    }
    const Maze& maze = *quest->Maze;
    int result = 0;
    if (quest->MazePlane == MazePlane::Vertical) {
        // A turn needs the entity close to the middle of the crossing, measured along its
        // corridor: 1.5 units away is near enough, 3 is not.
        if (!Extensions::NearlyEqualOrLessThan(
                std::abs(entity.WorldY - MazeEntity::MiddleOfCell(entity.CellY)), 2,
                Extensions::RangeTolerance)) {
            return 0;
        }
        result += maze.IsFloor(entity.CellX - 1, entity.CellY) ? 2 : 0;
        result += maze.IsFloor(entity.CellX + 1, entity.CellY) ? 1 : 0;
    } else {
        if (!Extensions::NearlyEqualOrLessThan(
                std::abs(entity.WorldX - MazeEntity::MiddleOfCell(entity.CellX)), 2,
                Extensions::RangeTolerance)) {
            return 0;
        }
        result += maze.IsFloor(entity.CellX, entity.CellY - 1) ? 1 : 0;
        result += maze.IsFloor(entity.CellX, entity.CellY + 1) ? 2 : 0;
    }
    if (result > 0) {
        // Raised on every call that finds a way across, not just the first, so asking repeatedly
        // at a crossing notifies the listeners repeatedly.
        MazePlaneChangeable.Raise(*this);
    }
    return result;
}

void GameWorld::ChangeMazePlane(MazePlane plane) {
    Quest* quest = CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    // Puts every entity back on the centre line of its lane and within its ends before the view
    // changes, since GetLaneForEntity relies on exact middles. The clamp needs Start not to lie
    // after End, which holds because CollectRuns scans upward.
    for (const auto& lane : MazeLanes) {
        for (MazeEntity* entity : lane->Entities) {
            if (lane->IsHorizontal()) {
                entity->WorldY = MazeEntity::MiddleOfCell(lane->Start.CellY);
                entity->WorldX = std::clamp(entity->WorldX, MazeEntity::MiddleOfCell(lane->Start.CellX),
                                            MazeEntity::MiddleOfCell(lane->End.CellX));
            } else {
                entity->WorldX = MazeEntity::MiddleOfCell(lane->Start.CellX);
                entity->WorldY = std::clamp(entity->WorldY, MazeEntity::MiddleOfCell(lane->Start.CellY),
                                            MazeEntity::MiddleOfCell(lane->End.CellY));
            }
        }
    }
    // The order matters: the limits are worked out from the new plane, and TransformEntities
    // selects by the plane, the hero's lane and those limits.
    quest->MazePlane = plane;
    Hero->TransformToPlane(plane);
    Hero->MazeLane =
        GetLaneForCoordinate(MazeCoordinate(Hero->CellX, Hero->CellY), plane == MazePlane::Horizontal);
    CalculateMinMaxMazeLocations();
    TransformEntities();
    // Measured after the new limits are set, so that the followers line up towards the longer side
    // of the new corridor.
    const bool nearLowEnd = Hero->TransformedDistanceTo(quest->MinMazePosition) <
                            Hero->TransformedDistanceTo(quest->MaxMazePosition);
    for (std::size_t i = 0; i < SkillEffects.size(); ++i) {
        // The copy keeps the effect alive through the calls below, even if one of them drops it
        // from the list.
        const std::shared_ptr<SkillEffect> effect = SkillEffects[i];
        // Placed effects belong to the corridor they were set down in, so a turn ends them; one
        // that is already dead is not ended twice.
        if (effect->SkillDefinition != nullptr && effect->SkillDefinition->IsPlaced) {
            if (!effect->IsDead) {
                effect->Die();
            }
            continue;
        }
        auto* construct = dynamic_cast<Construct*>(effect->Battler.Get());
        if (construct == nullptr) {
            continue;
        }
        // Only living skeletons follow the hero; the double image and ended summons stay behind and go.
        if (effect->IsDead || !IsSkeleton(construct) || construct->State == CharacterState::Dead) {
            ReleaseConstruct(*construct);
            continue;
        }
        construct->WorldX = Hero->WorldX;
        construct->WorldY = Hero->WorldY;
        // The opponent it faced was in the corridor just left.
        construct->InFrontOpponent.Reset();
        construct->SetState(CharacterState::Idle);
        // Skeletons are spaced 1.25 apart by Order, starting at the hero. With the hero nearer the
        // low end, Order 2 stands 2.5 above it. Warriors and archers both count from 0, so two may
        // share a spot until SortAndSpaceTransformedEntities parts those that block.
        const float offset = 1.25F * static_cast<float>(construct->Order);
        const int direction = nearLowEnd ? 1 : -1;
        construct->SetWalkingDirection(direction);
        if (plane == MazePlane::Vertical) {
            construct->WorldY += offset * static_cast<float>(direction);
        } else {
            construct->WorldX += offset * static_cast<float>(direction);
        }
        // Has to follow the changes to the world position, from which the place in the new plane
        // is taken.
        construct->TransformToPlane(plane);
        AddTransformedEntity(*construct);
    }
    // Raised last, so that listeners find the corridor, its limits and the followers complete.
    PlaneChanged.Raise(*this);
}

} // namespace Brindlemoor::Simulation
