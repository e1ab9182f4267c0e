// The world's side of reincarnation (close the life, reset the hero, open the next life) and the
// auto-play plan that outlasts every life.

#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "simulation/state/StrategyPlan.h"

namespace Brindlemoor::Simulation {

void GameWorld::Reincarnate() {
    if (CurrentReincarnationRecord != nullptr && Hero != nullptr) {
        CurrentReincarnationRecord->Finalize(*Hero);
    }
    PotentialQuests.clear();
    if (Hero != nullptr) {
        Hero->Reincarnate();
        Hero->ResetAfterReincarnation();
    }
    ReincarnationHistoryChanged.Raise(*this);
    CreateNewReincarnationRecord();
    CreateStory();
}

StrategyPlan& GameWorld::GetOrCreateStrategyPlan() {
    if (StrategyPlan == nullptr) {
        StrategyPlan = std::make_shared<Simulation::StrategyPlan>();
        StrategyPlan->CreateDefaultStrategies();
    }
    return *StrategyPlan;
}

bool GameWorld::GetAutoPlayerOption(AutoPlayerOption option) {
    const auto& options = GetOrCreateStrategyPlan().AutoPlayOptions;
    const auto index = static_cast<std::size_t>(ToUnderlying(option));
    return index < options.size() && options[index];
}

void GameWorld::SetAutoPlayerOption(AutoPlayerOption option, bool isSet) {
    auto& options = GetOrCreateStrategyPlan().AutoPlayOptions;
    const auto index = static_cast<std::size_t>(ToUnderlying(option));
    if (index < options.size()) {
        options[index] = isSet;
    }
}

} // namespace Brindlemoor::Simulation
