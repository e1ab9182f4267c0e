/*
 * Plays the rodent selection in two stages, kept apart by HasSelecteRodent. First an update takes
 * a type from the strategy and triggers the portrait that carries it. Later updates press the
 * continue button while the birth panel is inactive, and the panel's start button once it is
 * active. The strategy keeps its own index into the order, so a later choice goes on from there.
 */
#include "scenes/rodent_select/RodentSelectAutoPlayer.h"

#include "engine/core/Runtime.h"
#include "persistence/GameWorldManager.h"
#include "scenes/rodent_select/RodentSelectScene.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"
#include "support/EnumInfo.h"

namespace Brindlemoor::GameObjects::AutoPlayers {

// world.Hero must be set, which DoUpdate checks beforehand. With no type available the answer is
// Mouse.
Simulation::RodentType RodentSelectAutoPlayerGameObject::GetLowest(const Simulation::GameWorld& world) {
    Simulation::RodentType lowest = Simulation::RodentType::Mouse;
    double lowestBonus = 0;
    bool found = false;
    for (const auto type : EnumValues<Simulation::RodentType>()) {
        if (!world.IsRodentAvailable(type)) {
            continue;
        }
        const double bonus = world.Hero->GetReincarnationBonus(type);
        // The found flag lets the first available type in, since a positive bonus would not fall
        // below the starting 0. With bonuses of 5, 3 and 3 the second type is kept, as an equal
        // bonus is not lower.
        if (!found || bonus < lowestBonus) {
            lowest = type;
            lowestBonus = bonus;
            found = true;
        }
    }
    return lowest;
}

Simulation::RodentType
RodentSelectAutoPlayerGameObject::ChooseRodentType(Simulation::RodentSelectStrategy& strategy,
                                                   const Simulation::GameWorld& world) {
    const auto& order = strategy.SelectionOrder;
    if (strategy.IsSelectWithLowestBonus || order.empty()) {
        return GetLowest(world);
    }
    int i = strategy.CurrentSelectionIndex;
    // A stored index that does not fit the order starts again from the front.
    if (i < 0 || i >= static_cast<int>(order.size())) {
        i = 0;
    }
    auto type = static_cast<Simulation::RodentType>(order[static_cast<std::size_t>(i)]);
    const bool known =
        order[static_cast<std::size_t>(i)] >= 0 &&
        order[static_cast<std::size_t>(i)] < static_cast<int>(EnumCount<Simulation::RodentType>());
    // The known test comes first, so the world is not asked about a number outside the enum.
    // Either failure gives Mouse, and the place in the order still advances.
    if (!known || !world.IsRodentAvailable(type)) {
        type = Simulation::RodentType::Mouse;
    }
    // With three entries the index runs 0, 1, 2 and back to 0.
    strategy.CurrentSelectionIndex = i + 1 >= static_cast<int>(order.size()) ? 0 : i + 1;
    return type;
}

void RodentSelectAutoPlayerGameObject::DoUpdate() {
    if (!GetOptionValue(Simulation::AutoPlayerOption::AutoSelectRodent)) {
        return;
    }
    auto& runtime = Engine::Runtime::Instance();
    if (HasSelecteRodent) {
        const auto* birth = runtime.FindObjectOfType<RodentTypeSelectScene::BirthPanelGameObject>(true);
        PressTaggedButton(birth == nullptr || !birth->GetNode().IsActive() ? ContinueTag : StartTag);
        return;
    }
    Simulation::GameWorld* world = Managers::GameWorldManager::Instance().GameWorld.get();
    if (world == nullptr || world->Hero == nullptr) {
        return;
    }
    SelectedRodentType = ChooseRodentType(world->GetOrCreateStrategyPlan().RodentSelectStrategy, *world);
    const auto portraits =
        runtime.Current()->FindObjectsOfType<RodentTypeSelectScene::ChangeRodentGameObject>(true);
    if (portraits.empty()) {
        return;
    }
    for (RodentTypeSelectScene::ChangeRodentGameObject* portrait : portraits) {
        if (portrait->RodentType == SelectedRodentType) {
            portrait->ChangeRodentType();
            HasSelecteRodent = true;
            return;
        }
    }
}

} // namespace Brindlemoor::GameObjects::AutoPlayers
