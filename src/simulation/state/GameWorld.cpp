/*
 * Advances the world by one frame and manages its skill effects. A step applies the queued effect
 * changes, moves the enemies outside the corridor, sorts and spaces the corridor, then steps the
 * hero, the other corridor entities, the effects and the clock. AddSkillEffect and
 * RemoveSkillEffect queue their effect, and the next unpaused Update moves it into or out of
 * SkillEffects, the list that the lookups search. Spacing and skeleton numbering both rely on
 * TransformedEntities having just been sorted by position.
 */
#include "simulation/state/GameWorld.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Construct.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/characters/SkeletonArcher.h"
#include "simulation/characters/SkeletonWarrior.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/CorridorSort.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

namespace {

// A stable insertion sort: the lists are short and nearly sorted every frame, and it allocates nothing.
bool IsDeadBattler(const MazeEntity& entity) {
    // An entity that is no battler, for which AsBattler gives null, counts as not dead, so it
    // still takes part in the spacing.
    const Battler* battler = entity.AsBattler();
    return battler != nullptr && battler->IsDeadInAnyWay();
}

// An enemy ability's definition leaves its SkillType at the first hero skill and a hero skill's leaves
// its EnemySkillType at the first ability, so each lookup must check which kind the effect is.
bool IsHeroSkillEffect(const SkillEffect& effect, SkillType skillType) {
    return effect.SkillDefinition != nullptr && !effect.SkillDefinition->IsEnemySkill &&
           effect.SkillDefinition->SkillType == skillType;
}

bool IsEnemySkillEffect(const SkillEffect& effect, EnemySkill skillType) {
    return effect.SkillDefinition != nullptr && effect.SkillDefinition->IsEnemySkill &&
           effect.SkillDefinition->EnemySkillType == skillType;
}

} // namespace

// Only the hero's allies other than the hero can be summons; the test spares the casts for the rest.
bool GameWorld::IsSummon(const MazeEntity* entity) const {
    const Battler* battler = entity->AsBattler();
    return battler != nullptr && battler->IsGood && battler != Hero.get();
}

// Reserves capacity only; the lists start empty and still grow past these sizes if a fight needs
// it.
GameWorld::GameWorld() {
    // Room for the effects of a fight, so that adding them does not reallocate every time.
    SkillEffects.reserve(32);
    SkillEffectsToAdd.reserve(16);
    SkillEffectsToRemove.reserve(16);
    TransformedEntities.reserve(64);
    DefeatedEnemies.reserve(32);
}

GameWorld::GameWorld(Simulation::AppState& appState) : GameWorld() {
    AppState = &appState;
}

// Defaulted here and not in the header, because the unique_ptr members need the complete Hero and
// MazeLane types to delete them and the header only declares those.
GameWorld::~GameWorld() = default;

// The pointer is borrowed from the hero. A quest that is not null therefore proves that the hero
// exists, and code that has checked the quest uses Hero without a check of its own.
Quest* GameWorld::CurrentQuest() const {
    return Hero != nullptr ? Hero->CurrentQuest.get() : nullptr;
}

// ---- the frame step ----

void GameWorld::Update(float dt) {
    // A pause also holds back the two effect queues, so effects added or removed meanwhile wait
    // for the first unpaused step.
    if (IsPaused) {
        return;
    }
    // Additions are applied before removals, so an effect that was both added and removed since
    // the last step enters the list and leaves it again here. The other order would fail to find
    // it and then add it for good.
    if (!SkillEffectsToAdd.empty()) {
        for (const auto& effect : SkillEffectsToAdd) {
            SkillEffects.push_back(effect);
        }
        SkillEffectsToAdd.clear();
        if (Hero != nullptr) {
            // The stats are recalculated once for the whole batch, after the list has its new
            // content.
            Hero->CalculateAllStats();
        }
    }
    if (!SkillEffectsToRemove.empty()) {
        for (const auto& effect : SkillEffectsToRemove) {
            const auto found = std::find(SkillEffects.begin(), SkillEffects.end(), effect);
            // The effect may already have left the list, for example when a fight's end cleared
            // it; its construct is still released and the event still raised.
            if (found != SkillEffects.end()) {
                SkillEffects.erase(found);
            }
            // A construct of an ended effect leaves the lane and the corridor before the effect lets go of
            // it.
            if (auto* construct = dynamic_cast<Construct*>(effect->Battler.Get())) {
                ReleaseConstruct(*construct);
            }
            if (effect->SkillDefinition != nullptr) {
                SkillEffectRemoved.Raise(*this,
                                         SkillTypeEventArgs{.SkillType = effect->SkillDefinition->SkillType});
            }
        }
        SkillEffectsToRemove.clear();
        if (Hero != nullptr) {
            Hero->CalculateAllStats();
        }
    }
    Quest* quest = CurrentQuest();
    if (quest != nullptr) {
        // Enemies off the corridor need a current LaneIndex before they move. Entities of the
        // corridor also get one here if they are in a lane, but SortAndSpaceTransformedEntities
        // overwrites it with their corridor index.
        for (const auto& lane : MazeLanes) {
            SortAndIndexMazeLane(*lane);
        }
        // Counts by index and reads the size afresh each time, so the loop stays valid if an
        // update changes the list. Enemies in the corridor are skipped because the loop over
        // TransformedEntities updates them; without the test they would move twice a frame.
        for (std::size_t i = 0; i < quest->AllEnemies.size(); ++i) {
            Enemy* enemy = quest->AllEnemies[i].get();
            if (enemy != nullptr && !enemy->IsTransformed) {
                enemy->Update(dt);
            }
        }
    }
    SortAndSpaceTransformedEntities(dt);
    if (Hero != nullptr) {
        Hero->Update(dt);
    }
    // Runs after the hero's step, which may change its walking direction, and before the
    // skeletons' own steps, so that they act on this frame's Order.
    NumberSkeletons();
    for (std::size_t i = 0; i < TransformedEntities.size(); ++i) {
        MazeEntity* entity = TransformedEntities[i];
        if (entity != Hero.get()) {
            entity->Update(dt);
        }
    }
    for (std::size_t i = 0; i < SkillEffects.size(); ++i) {
        // Held for the call: an effect's step may end the fight and clear the list.
        const std::shared_ptr<SkillEffect> effect = SkillEffects[i];
        effect->Update(dt);
    }
    // The time of day runs from 0 to 1 and wraps once per 1000 units of dt. Subtracting 1 instead
    // of setting 0 keeps the remainder: 1.0004 becomes 0.0004.
    CurrentTimeOfDay += dt * 0.001F;
    if (CurrentTimeOfDay > 1) {
        CurrentTimeOfDay -= 1;
    }
    // Fetched again because the updates above may have ended or replaced the quest, which would
    // leave the earlier pointer dangling.
    quest = CurrentQuest();
    if (quest != nullptr && quest->Maze != nullptr && Hero != nullptr &&
        quest->Maze->IsInsideThick(Hero->CellX, Hero->CellY)) {
        quest->Maze
            ->ThickCells[static_cast<std::size_t>(Hero->CellX)][static_cast<std::size_t>(Hero->CellY)] =
            StatsManager::MAZE_CELL_DISCOVERED;
    }
}

void GameWorld::SortAndSpaceTransformedEntities(float dt) {
    const Quest* quest = CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    StableSortBy(TransformedEntities, [](const MazeEntity* entity) { return entity->TransformedPosition; });
    for (std::size_t i = 0; i < TransformedEntities.size(); ++i) {
        TransformedEntities[i]->LaneIndex = static_cast<int>(i);
    }
    // The hero's nearer end of the corridor decides which way overlapping entities are pushed:
    // nearer the low end gives 1, upward, otherwise -1, so the crowd spreads towards the longer
    // side.
    const float a = Hero->TransformedDistanceTo(quest->MinMazePosition);
    const float b = Hero->TransformedDistanceTo(quest->MaxMazePosition);
    const int direction = a < b ? 1 : -1;
    const float step = dt * 6;
    // Only neighbours in the sorted list are compared. A push may create a new overlap with the
    // next entity, which a later pair or a later frame resolves. The condition i + 1 < size also
    // keeps an empty list from underflowing.
    for (std::size_t i = 0; i + 1 < TransformedEntities.size(); ++i) {
        MazeEntity& lower = *TransformedEntities[i];
        MazeEntity& upper = *TransformedEntities[i + 1];
        if (!(lower.TransformedDistanceTo(upper) <= 0) || !lower.IsBlocking || !upper.IsBlocking) {
            continue;
        }
        if (IsDeadBattler(lower) || IsDeadBattler(upper)) {
            continue;
        }
        if (lower.IsStationary) {
            MoveToOptimalPosition(upper, lower, direction, dt);
            continue;
        }
        if (upper.IsStationary) {
            MoveToOptimalPosition(lower, upper, direction, dt);
            continue;
        }
        // Of two movable entities, the one on the roomier side gives way. If a full step would
        // take it past the corridor's limit the other one moves instead, and if neither has room
        // both stay overlapped.
        const bool roomUp = upper.TransformedPosition + step <= quest->MaxMazePosition;
        const bool roomDown = lower.TransformedPosition - step >= quest->MinMazePosition;
        if (a < b) {
            if (roomUp) {
                MoveToOptimalPosition(upper, lower, 1, dt);
            } else if (roomDown) {
                MoveToOptimalPosition(lower, upper, -1, dt);
            }
        } else {
            if (roomDown) {
                MoveToOptimalPosition(lower, upper, -1, dt);
            } else if (roomUp) {
                MoveToOptimalPosition(upper, lower, 1, dt);
            }
        }
    }
}

void GameWorld::MoveToOptimalPosition(MazeEntity& moving, const MazeEntity& staying, int direction,
                                      float dt) {
    const auto sign = static_cast<float>(direction);
    // Size works as a half-width, so the two just touch at the target. With the staying one at 10,
    // both sizes 0.5 and direction 1, the target is 11.
    const float target = staying.TransformedPosition + staying.Size * sign + moving.Size * sign;
    // Snaps to the target when it is less than one step away, which prevents jitter around it.
    // With dt 0.016 a step is 0.096: for target 11, an entity at 10.95 lands on 11 and one at 10.8
    // moves to 10.896.
    if (std::abs(moving.TransformedPosition - target) < dt * 6) {
        moving.TransformedPosition = target;
    } else {
        moving.TransformedPosition += dt * 6 * sign;
    }
}

// Warriors and archers are numbered separately from 0 in corridor order, then one kind is reversed
// to suit the hero's direction. Walking down, three warriors numbered 0, 1, 2 become 2, 1, 0;
// walking up, the archers are reversed instead. ChangeMazePlane uses Order to place the skeletons
// after a turn.
void GameWorld::NumberSkeletons() {
    int warriors = 0;
    int archers = 0;
    for (MazeEntity* entity : TransformedEntities) {
        if (!IsSummon(entity)) {
            continue;
        }
        if (auto* warrior = dynamic_cast<SkeletonWarrior*>(entity)) {
            warrior->Order = warriors++;
        } else if (auto* archer = dynamic_cast<SkeletonArcher*>(entity)) {
            archer->Order = archers++;
        }
    }
    const int heroDirection = Hero != nullptr ? Hero->WalkingDirection : 0;
    if (heroDirection == 0 || (heroDirection < 0 && warriors == 0) || (heroDirection > 0 && archers == 0)) {
        return;
    }
    for (MazeEntity* entity : TransformedEntities) {
        if (!IsSummon(entity)) {
            continue;
        }
        if (heroDirection < 0) {
            if (auto* warrior = dynamic_cast<SkeletonWarrior*>(entity)) {
                warrior->Order = warriors - 1 - warrior->Order;
            }
        } else if (auto* archer = dynamic_cast<SkeletonArcher*>(entity)) {
            archer->Order = archers - 1 - archer->Order;
        }
    }
}

// ---- skill effects ----

std::shared_ptr<SkillEffect> GameWorld::AddSkillEffect(Battler& owner, const SkillDefinition& skillDefinition,
                                                       double x, double y, double level) {
    auto effect = std::make_shared<SkillEffect>(*this, owner);
    effect->SkillDefinition = &skillDefinition;
    effect->IsDead = false;
    effect->TimeAlive = 0;
    effect->X = x;
    effect->Y = y;
    effect->Level = level;
    effect->Direction = owner.WalkingDirection;
    // Initialize comes after the fields above are set, so that it can read the definition,
    // position, level and direction.
    effect->Initialize(*this);
    // Listeners hear of the effect before it is in the live list; GetSkillEffect does not find it
    // until the next unpaused Update.
    SkillEffectAdded.Raise(*this, SkillTypeEventArgs{.SkillType = skillDefinition.SkillType});
    SkillEffectsToAdd.push_back(effect);
    return effect;
}

// Queued and not erased at once, because an effect may ask for its own removal while Update is
// walking the list.
void GameWorld::RemoveSkillEffect(const std::shared_ptr<SkillEffect>& skillEffect) {
    if (skillEffect != nullptr) {
        SkillEffectsToRemove.push_back(skillEffect);
    }
}

void GameWorld::RemoveSkillEffect(SkillEffect& skillEffect) {
    // Finds the shared owner of the effect; if there is none the lock gives null, which the other
    // overload ignores.
    RemoveSkillEffect(skillEffect.weak_from_this().lock());
}

// Gives the first match in list order, or null. Effects still waiting in SkillEffectsToAdd are not
// seen, while those queued for removal still are.
std::shared_ptr<SkillEffect> GameWorld::GetSkillEffect(SkillType skillType) const {
    for (const auto& effect : SkillEffects) {
        if (IsHeroSkillEffect(*effect, skillType)) {
            return effect;
        }
    }
    return nullptr;
}

void GameWorld::GetSkillEffects(SkillType skillType,
                                std::vector<std::shared_ptr<SkillEffect>>& result) const {
    result.clear();
    for (const auto& effect : SkillEffects) {
        if (IsHeroSkillEffect(*effect, skillType)) {
            result.push_back(effect);
        }
    }
}

std::vector<std::shared_ptr<SkillEffect>> GameWorld::GetSkillEffects(SkillType skillType) const {
    std::vector<std::shared_ptr<SkillEffect>> result;
    GetSkillEffects(skillType, result);
    return result;
}

std::shared_ptr<SkillEffect> GameWorld::GetSkillEffect(EnemySkill skillType) const {
    for (const auto& effect : SkillEffects) {
        if (IsEnemySkillEffect(*effect, skillType)) {
            return effect;
        }
    }
    return nullptr;
}

void GameWorld::GetSkillEffects(EnemySkill skillType,
                                std::vector<std::shared_ptr<SkillEffect>>& result) const {
    result.clear();
    for (const auto& effect : SkillEffects) {
        if (IsEnemySkillEffect(*effect, skillType)) {
            result.push_back(effect);
        }
    }
}

std::vector<std::shared_ptr<SkillEffect>> GameWorld::GetSkillEffects(EnemySkill skillType) const {
    std::vector<std::shared_ptr<SkillEffect>> result;
    GetSkillEffects(skillType, result);
    return result;
}

} // namespace Brindlemoor::Simulation
