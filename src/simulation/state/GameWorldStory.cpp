// A new save game and its cast: the hero, the first life and the story characters.

#include "rules/StoryManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/NPC.h"
#include "translation/TranslationState.h"

namespace Brindlemoor::Simulation {

void GameWorld::CreateNewWorld(int saveGameId) {
    SaveGameId = saveGameId;
    AncientManualFragments = 0;
    AncientRelicSlots = 1;
    Hero = std::make_unique<Simulation::Hero>(*this);
    CreateNewReincarnationRecord();
    RodentsAvailable = {};
    RodentsAvailable[RodentType::Mouse] = true;
    CreateStory();
}

void GameWorld::CreateStory() {
    StoryState = std::make_shared<TranslationState>();
    NPCs = Managers::StoryManager::Instance().CreateNPCs();
    for (const auto& npc : NPCs) {
        StoryState->IncludeState(*npc->TranslationState, false);
    }
}

std::shared_ptr<NPC> GameWorld::GetNPC(const std::string& key) const {
    for (const auto& npc : NPCs) {
        if (npc != nullptr && npc->Key == key) {
            return npc;
        }
    }
    return nullptr;
}

} // namespace Brindlemoor::Simulation
