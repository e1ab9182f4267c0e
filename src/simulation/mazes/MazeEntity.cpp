/*
 * Keeps an entity's world position, cell and one-dimensional corridor position in step, and
 * answers who blocks or hits whom along the corridor. CalculateTransformedPosition picks the world
 * axis of the quest's plane and keeps the previous value; the walking and projectile tests use
 * both, so that a fast mover can't jump over a target between two updates. State changes pass the
 * derived kind's transition rule first. Without a world, the quest is null and the corridor is
 * empty.
 */
#include "simulation/mazes/MazeEntity.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Battler.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"

#include <cmath>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

// Only the token's lifetime matters, not its content: EntityRef watches it weakly, so handles read
// as none once the entity is destroyed. The other constructor delegates here and so gets a token
// too.
MazeEntity::MazeEntity() : Size(StatsManager::DEFAULT_SIZE), Token(std::make_shared<char>()) {}

MazeEntity::MazeEntity(Simulation::GameWorld& world) : MazeEntity() {
    GameWorld = &world;
}

MazeEntity::~MazeEntity() = default;

bool MazeEntity::IsInPlane(MazePlane plane, float minPos, float maxPos, float worldX, float worldY) {
    if (plane == MazePlane::Vertical) {
        // The range includes both ends, but the other axis must match exactly. That works for
        // positions set by MiddleOfCell, which gives the same float for the same cell.
        return minPos <= WorldY && WorldY <= maxPos && WorldX == worldX;
    }
    return minPos <= WorldX && WorldX <= maxPos && WorldY == worldY;
}

MazeEntity* MazeEntity::GetWalkingBlocker(float newPosition) {
    MazeEntity* inFront = InFront.Get();
    if (inFront == nullptr) {
        return nullptr;
    }
    const float position = inFront->TransformedPosition;
    // An entity standing still, with direction 0, walks toward nothing, so touching its neighbour
    // does not block it here.
    const bool walksToward = (WalkingDirection > 0 && position >= TransformedPosition) ||
                             (WalkingDirection < 0 && position <= TransformedPosition);
    if (walksToward &&
        Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(inFront), 0, Extensions::RangeTolerance)) {
        return inFront;
    }
    // Catches a step that would pass the neighbour: from 10 to 14 with the neighbour at 12 is
    // blocked. A neighbour exactly at the old position doesn't count, one exactly at the new
    // position does.
    const float old = OldTransformedPosition;
    if ((old < position && position <= newPosition) || (old > position && position >= newPosition)) {
        return inFront;
    }
    return nullptr;
}

void MazeEntity::SetState(CharacterState state) {
    if (!IsStateTransitionAllowed(State, state)) {
        return;
    }
    if (state != State) {
        StateChanged.Raise(*this, CharacterStateEventArgs{.OldState = State, .NewState = state});
    }
    // Stores the argument whatever happened during the event, so a StateChanged handler that sets
    // the state itself is overwritten here.
    State = state;
}

void MazeEntity::SetStateDelayed(CharacterState state, int direction) {
    if (ChangeCounter > 0) {
        return;
    }
    // Only records the request; the transition rule is not asked here. A counter above 0 marks it
    // as pending, and ResetDelayedState drops it by setting the counter to 0.
    ChangeCounter = DelayedStateSeconds;
    StateToChangeTo = state;
    DirectionToChangeTo = direction;
}

void MazeEntity::SetWalkingDirection(int direction) {
    if (direction != WalkingDirection) {
        WalkingDirection = direction;
        WalkingDirectionChanged.Raise(*this);
    }
}

void MazeEntity::CalculateMazeCell() {
    // The cast cuts toward zero, so a position slightly below 0 lands in cell 0, not in -1.
    CellX = static_cast<int>(WorldX / StatsManager::MAZE_CELL_SIZE);
    CellY = static_cast<int>(WorldY / StatsManager::MAZE_CELL_SIZE);
}

float MazeEntity::MiddleOfCell(int cell) {
    return StatsManager::MAZE_CELL_SIZE * static_cast<float>(cell) + StatsManager::MAZE_CELL_HALF_SIZE;
}

void MazeEntity::CalculateTransformedPosition() {
    // Must come before the new value is stored. A second call without movement makes old and new
    // equal, which wipes the path that the blocking and hit tests sweep.
    OldTransformedPosition = TransformedPosition;
    const Quest* quest = CurrentQuest();
    TransformedPosition = quest != nullptr && quest->MazePlane == MazePlane::Vertical ? WorldY : WorldX;
}

void MazeEntity::TransformToPlane(MazePlane plane) {
    if (plane == MazePlane::Vertical) {
        // Centres the entity across the corridor and leaves its place along it alone. It reads the
        // stored cell, so the cell must be up to date before the call.
        WorldX = MiddleOfCell(CellX);
    } else {
        WorldY = MiddleOfCell(CellY);
    }
    CalculateMazeCell();
    // Takes the axis from the current quest's plane, not from the argument, so the quest's plane
    // must already be set for the two to agree.
    CalculateTransformedPosition();
}

float MazeEntity::TransformedDistanceTo(float point) const {
    return std::abs(TransformedPosition - point) - Size;
}

float MazeEntity::TransformedDistanceTo(const MazeEntity* other) const {
    if (other == nullptr) {
        return NoDistance;
    }
    // The gap between the edges: positions 10 and 16 with sizes 2 and 1 give 3. Overlapping
    // entities give a negative number.
    return std::abs(TransformedPosition - other->TransformedPosition) - Size - other->Size;
}

bool MazeEntity::HitByBullet(float oldPosition, float currentPosition, float hitRange) const {
    if (State == CharacterState::Dead) {
        return false;
    }
    if (Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(currentPosition), hitRange,
                                          Extensions::RangeTolerance)) {
        return true;
    }
    const float position = TransformedPosition;
    // The first test finds the entity inside the bullet's path. The second finds the two crossing:
    // a bullet going from 2 to 4 hits an entity that went from 3 to 1, though 1 is outside the
    // path.
    if (oldPosition < currentPosition) {
        return (oldPosition <= position && position <= currentPosition) ||
               (oldPosition <= OldTransformedPosition && currentPosition >= position);
    }
    return (oldPosition >= position && position >= currentPosition) ||
           (oldPosition >= OldTransformedPosition && currentPosition <= position);
}

bool MazeEntity::BulletHit(const MazeEntity* other) const {
    if (other == nullptr) {
        return false;
    }
    // Projectiles pass through battlers that are dead, consumed or out of health. Other kinds of
    // entity skip this check.
    if (const Battler* battler = other->AsBattler()) {
        if (battler->State == CharacterState::Dead || battler->IsBeingConsumed || battler->HasBeenConsumed ||
            battler->IsDead || battler->Health <= 0) {
            return false;
        }
    }
    // Here the projectile is an entity itself, so its own size widens the reach in place of a hit
    // range.
    if (Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(other), 0, Extensions::RangeTolerance)) {
        return true;
    }
    const float oldPosition = OldTransformedPosition;
    const float currentPosition = TransformedPosition;
    const float position = other->TransformedPosition;
    if (oldPosition < currentPosition) {
        return (oldPosition <= position && position <= currentPosition) ||
               (oldPosition <= other->OldTransformedPosition && currentPosition >= position);
    }
    return (oldPosition >= position && position >= currentPosition) ||
           (oldPosition >= other->OldTransformedPosition && currentPosition <= position);
}

Quest* MazeEntity::CurrentQuest() const {
    return GameWorld != nullptr ? GameWorld->CurrentQuest() : nullptr;
}

const std::vector<MazeEntity*>& MazeEntity::CorridorEntities() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<MazeEntity*> none;
    return GameWorld != nullptr ? GameWorld->TransformedEntities : none;
}

bool MazeEntity::IsBelowOneHealth(const MazeEntity& entity) {
    const Battler* battler = entity.AsBattler();
    return battler != nullptr && battler->Health < 1;
}

} // namespace Brindlemoor::Simulation
