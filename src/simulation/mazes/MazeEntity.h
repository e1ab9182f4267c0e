#pragma once
// The base of everything that stands in a quest's maze. It keeps the world position, the thick-grid
// cell, the position along the hero's corridor, the walking direction and the state with its delayed
// change, and answers the one-dimensional questions of corridor combat.

#include "simulation/Types.h"
#include "simulation/mazes/EntityRef.h"
#include "simulation/state/EventArgs.h"
#include "support/Events.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {

class Battler;
class GameWorld;
class MazeLane;
class Quest;

class MazeEntity {
public:
    static constexpr float DelayedStateSeconds = 0.2F;
    static constexpr float NoDistance = std::numeric_limits<float>::max();

    MazeEntity();
    explicit MazeEntity(Simulation::GameWorld& world);
    virtual ~MazeEntity();
    // An entity is an identity: handles and lists point at it.
    MazeEntity(const MazeEntity&) = delete;
    MazeEntity& operator=(const MazeEntity&) = delete;

    Simulation::GameWorld* GameWorld = nullptr;
    CharacterState State = CharacterState::PreQuest;
    std::string Name;
    float TransformedPosition = 0;
    float OldTransformedPosition = 0;
    float WorldX = 0;
    float WorldY = 0;
    int CellX = 0;
    int CellY = 0;
    int WalkingDirection = 0;
    bool IsTargetable = false;
    bool IsBlocking = true;
    // The nearest blocking entity ahead, kept by the battler's step.
    EntityRef<MazeEntity> InFront;
    bool IsGood = false;
    bool IsTransformed = false;
    Simulation::MazeLane* MazeLane = nullptr;
    int LaneIndex = 0;
    float LastKnownX = 0;
    float LastKnownY = 0;
    bool IsStationary = false;
    bool IsBeingConsumed = false;
    // Half the extent along the corridor.
    float Size;
    float ChangeCounter = 0;
    CharacterState StateToChangeTo = CharacterState::PreQuest;
    int DirectionToChangeTo = 0;

    GameEvent<MazeEntity, CharacterStateEventArgs> StateChanged;
    Event<MazeEntity&> WalkingDirectionChanged;

    // ---- the kind's rules ----
    virtual bool IsStateTransitionAllowed(CharacterState from, CharacterState to) = 0;
    virtual void Update(float dt) = 0;
    virtual bool IsInPlane(MazePlane plane, float minPos, float maxPos, float worldX, float worldY);
    virtual MazeEntity* GetWalkingBlocker(float newPosition);
    // The entity as a battler, or none; cheaper than a cast in the corridor's per-frame queries.
    virtual Battler* AsBattler() { return nullptr; }
    [[nodiscard]] virtual const Battler* AsBattler() const { return nullptr; }

    // ---- state ----
    // Refused changes are silent; StateChanged is raised before the new state is stored.
    void SetState(CharacterState state);
    bool IsStateTransitionAllowedTo(CharacterState to) { return IsStateTransitionAllowed(State, to); }
    // Ignored while a delayed change is pending.
    void SetStateDelayed(CharacterState state, int direction);
    void ResetDelayedState() { ChangeCounter = 0; }
    void SetWalkingDirection(int direction);

    // ---- position ----
    void CalculateMazeCell();
    static float MiddleOfCell(int cell);
    void CalculateTransformedPosition();
    void TransformToPlane(MazePlane plane);

    // ---- distances along the corridor (sizes are half extents) ----
    [[nodiscard]] float TransformedDistanceTo(float point) const;
    // The largest float when other is missing.
    [[nodiscard]] float TransformedDistanceTo(const MazeEntity* other) const;
    [[nodiscard]] float TransformedDistanceTo(const MazeEntity& other) const {
        return TransformedDistanceTo(&other);
    }

    // ---- queries over the corridor view ----
    [[nodiscard]] MazeEntity* ClosestInFront() {
        return ClosestInFront([](const MazeEntity&) { return true; });
    }
    template <class Filter> MazeEntity* ClosestInFront(Filter&& filter);
    template <class T> T* ClosestEntity(const MazeEntity& relativeTo);

    // ---- walking and projectiles ----
    [[nodiscard]] bool HitByBullet(float oldPosition, float currentPosition, float hitRange) const;
    [[nodiscard]] bool BulletHit(const MazeEntity* other) const;

    // The current quest of the world's hero, or none.
    [[nodiscard]] Quest* CurrentQuest() const;
    // The world's corridor view; empty without a world.
    [[nodiscard]] const std::vector<MazeEntity*>& CorridorEntities() const;
    // The life token that entity handles watch.
    [[nodiscard]] std::shared_ptr<const void> LifeToken() const { return Token; }

protected:
    // True for a battler whose health is below 1 (the corridor queries skip it).
    [[nodiscard]] static bool IsBelowOneHealth(const MazeEntity& entity);

private:
    std::shared_ptr<const void> Token;
};

template <class Filter> MazeEntity* MazeEntity::ClosestInFront(Filter&& filter) {
    MazeEntity* best = nullptr;
    float bestDistance = NoDistance;
    for (MazeEntity* entity : CorridorEntities()) {
        if (entity == nullptr || entity == this || !filter(*entity)) {
            continue;
        }
        const bool ahead = WalkingDirection > 0 ? entity->TransformedPosition >= TransformedPosition
                                                : entity->TransformedPosition <= TransformedPosition;
        if (!ahead || IsBelowOneHealth(*entity)) {
            continue;
        }
        const float distance = entity->TransformedDistanceTo(this);
        if (best == nullptr || distance < bestDistance) {
            best = entity;
            bestDistance = distance;
        }
    }
    return best;
}

template <class T> T* MazeEntity::ClosestEntity(const MazeEntity& relativeTo) {
    T* best = nullptr;
    float bestDistance = NoDistance;
    for (MazeEntity* entity : CorridorEntities()) {
        auto* candidate = dynamic_cast<T*>(entity);
        if (candidate == nullptr || candidate->State == CharacterState::Dead) {
            continue;
        }
        const float distance = relativeTo.TransformedDistanceTo(candidate);
        if (best == nullptr || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Brindlemoor::Simulation
