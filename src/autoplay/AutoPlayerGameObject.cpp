/*
 * Holds an auto-player back until it may act, looks up its options and presses buttons for it.
 * Each frame passes the options panel check, then the scene switch check, then the opening wait,
 * and only then reaches DoUpdate, so the wait stands still while either check holds.
 */
#include "autoplay/AutoPlayerGameObject.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "shell/widgets/InputWidgets.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"

namespace Brindlemoor::GameObjects::AutoPlayers {

bool AutoPlayerGameObject::GetOptionValue(Simulation::AutoPlayerOption option) {
    return GetOptionValue(Managers::GameWorldManager::Instance().GameWorld.get(), option);
}

bool AutoPlayerGameObject::GetOptionValue(Simulation::GameWorld* world, Simulation::AutoPlayerOption option) {
    // Tested first, so that a missing world or a hardcore one never reaches
    // GetOrCreateStrategyPlan.
    if (world == nullptr || world->IsHardcore) {
        return false;
    }
    return world->GetOrCreateStrategyPlan().IsStrategyModeOn && world->GetAutoPlayerOption(option);
}

bool AutoPlayerGameObject::PressTaggedButton(std::string_view tag) {
    Engine::Node* node = Engine::Runtime::Instance().FindWithTag(tag);
    if (node == nullptr) {
        return false;
    }
    auto* button = node->Get<Engine::Button>();
    if (button == nullptr) {
        return false;
    }
    button->Invoke();
    return true;
}

void AutoPlayerGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    // InitialCounter is left as it is, so an object enabled again after its wait does not wait a
    // second time.
    InitialWaitTime = 2;
}

void AutoPlayerGameObject::OnFrame(const Engine::FrameTime& time) {
    if (const OptionsPanelGameObject* options = OptionsButtonGameObject::OptionsPanel();
        options != nullptr && options->GetNode().IsActive()) {
        return;
    }
    if (IsSceneSwitching) {
        return;
    }
    if (InitialCounter < InitialWaitTime) {
        InitialCounter += time.Delta;
        return;
    }
    DoUpdate();
}

} // namespace Brindlemoor::GameObjects::AutoPlayers
