/*
 * Waits in Idle until the hero is near, then credits the quest, changes state and announces the
 * find, in that order. Leaving Idle keeps later updates from crediting the same item again.
 */
#include "simulation/quests/QuestObjectiveItem.h"

#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

namespace {
void SetUp(QuestObjectiveItem& item) {
    item.IsGood = true;
    item.IsTargetable = false;
    item.IsBlocking = true;
    item.IsStationary = true;
}
} // namespace

QuestObjectiveItem::QuestObjectiveItem() {
    SetUp(*this);
}

QuestObjectiveItem::QuestObjectiveItem(Simulation::GameWorld& world) : MazeEntity(world) {
    SetUp(*this);
}

bool QuestObjectiveItem::IsStateTransitionAllowed(CharacterState from, CharacterState /*to*/) {
    return from != CharacterState::Dead;
}

void QuestObjectiveItem::Update(float /*dt*/) {
    if (State != CharacterState::Idle || GameWorld == nullptr || GameWorld->Hero == nullptr) {
        return;
    }
    Hero& hero = *GameWorld->Hero;
    const float reach = IsPickUp ? FIND_DISTANCE * 0.25F : FIND_DISTANCE;
    if (!Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(hero), reach, Extensions::RangeTolerance)) {
        return;
    }
    // Without a quest, or with a key that no item objective has, the item is still found; just the
    // progress is skipped.
    if (Quest* quest = hero.CurrentQuest.get()) {
        const auto objective =
            std::ranges::find_if(quest->Objectives, [this](const QuestObjective& candidate) {
                return (candidate.Category == QuestObjectiveCategory::FindAllItems ||
                        candidate.Category == QuestObjectiveCategory::CollectAllItems) &&
                       candidate.Key == Key;
            });
        if (objective != quest->Objectives.end()) {
            objective->Progress += 1;
        }
    }
    // Progress has to rise first: when the third of three items is found, the objective is met at
    // 3 but not at 2.
    GameWorld->CheckIfQuestCompleted();
    SetState(CharacterState::Attacking);
    // Listeners run after the state change, so they see the item in its new state.
    Found.Raise(*this);
    hero.FindQuestItem(this);
}

} // namespace Brindlemoor::Simulation
