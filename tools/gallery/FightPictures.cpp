// The fight in every place whose backdrop is drawn, by day and by night: the real scene, started from a
// new mouse's first quest there, once the scene has faded in.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/TutorialManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Brindlemoor::Gallery {
namespace {

using Simulation::QuestLocation;
using Simulation::TimeOfDay;

// A new mouse on the quest its first ranks offer at the place, played at the time of day.
bool StartFight(Testing::Harness& game, QuestLocation location, TimeOfDay timeOfDay) {
    if (!Driver::Boot(game)) {
        return false;
    }
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    // Every tutorial page read: a page would cover the fight.
    for (const auto& page : Managers::TutorialManager::Instance().TutorialItems) {
        world->TutorialsSeen.push_back(page->Index);
    }
    world->Hero->RodentTypeSelected = true;
    world->Hero->CalculateAllStats();
    std::shared_ptr<Simulation::Quest> quest;
    for (int rank = 0; rank <= 19 && quest == nullptr; ++rank) {
        world->Hero->ArmyRank = rank;
        world->PotentialQuests.clear();
        for (const auto& offered : world->CreatePotentialQuests()) {
            if (offered->Availability.QuestLocation == location) {
                quest = offered;
                break;
            }
        }
    }
    world->Hero->ArmyRank = 0;
    if (quest == nullptr) {
        return false;
    }
    quest->TimeOfDay = timeOfDay;
    world->ChooseCurrentQuest(quest);
    Managers::GameWorldManager::Instance().GameWorld = world;
    Engine::Runtime::Instance().LoadSceneNow("CombatScene");
    return Driver::WaitForScene(game, "CombatScene");
}

Registration FightPicture(const char* name, QuestLocation location, TimeOfDay timeOfDay) {
    return {name, Shelf::Screens, [location, timeOfDay](Testing::Harness& game, const auto& file) {
                if (!StartFight(game, location, timeOfDay)) {
                    return false;
                }
                game.Step(60);
                const bool drawn = game.DrawPng(file);
                Managers::GameWorldManager::Instance().GameWorld.reset();
                return drawn;
            }};
}

const Registration ForestDay = FightPicture("fight_Forest_day", QuestLocation::Forest, TimeOfDay::MidDay);
const Registration ForestNight =
    FightPicture("fight_Forest_night", QuestLocation::Forest, TimeOfDay::Midnight);
const Registration GrasslandDay =
    FightPicture("fight_Grassland_day", QuestLocation::Grassland, TimeOfDay::MidDay);
const Registration GrasslandNight =
    FightPicture("fight_Grassland_night", QuestLocation::Grassland, TimeOfDay::Midnight);
const Registration CaveDay = FightPicture("fight_Cave_day", QuestLocation::Cave, TimeOfDay::MidDay);
const Registration CaveNight = FightPicture("fight_Cave_night", QuestLocation::Cave, TimeOfDay::Midnight);

} // namespace
} // namespace Brindlemoor::Gallery
