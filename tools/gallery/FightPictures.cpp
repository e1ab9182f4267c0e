// The fight in every place whose backdrop is drawn, by day and by night: the real scene, started from a
// new mouse's first quest there, once the scene has faded in. Some stand the hero at the corridor's end
// beside a crossing, so that a wall and both side passages are in the picture.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/TutorialManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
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
    // Boot comes first because the lines after it read the managers, starting with the app state
    // that the new world is built from.
    if (!Driver::Boot(game)) {
        return false;
    }
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    // Every tutorial page read: a page would cover the fight.
    for (const auto& page : Managers::TutorialManager::Instance().TutorialItems) {
        // Pages are marked by their Index, the key under which TutorialsSeen records them.
        world->TutorialsSeen.push_back(page->Index);
    }
    world->Hero->RodentTypeSelected = true;
    world->Hero->CalculateAllStats();
    std::shared_ptr<Simulation::Quest> quest;
    // Finds the lowest rank whose offers include the place, from 0 up to 19. The break leaves just
    // the inner loop, so the test for a null quest in the condition is what ends the search. If
    // the place first turns up at rank 3, the offers made for ranks 0, 1 and 2 are thrown away and
    // rank 4 is not tried.
    for (int rank = 0; rank <= 19 && quest == nullptr; ++rank) {
        world->Hero->ArmyRank = rank;
        // Offers from the rank before must go, or they would stand among those made for this one.
        // A quest already found is held by its own shared pointer.
        world->PotentialQuests.clear();
        for (const auto& offered : world->CreatePotentialQuests()) {
            if (offered->Availability.QuestLocation == location) {
                quest = offered;
                break;
            }
        }
    }
    // The rank was raised just to get the offer. Back at 0, the hero in the picture is still a new
    // mouse, even if the quest came from a higher rank.
    world->Hero->ArmyRank = 0;
    if (quest == nullptr) {
        return false;
    }
    // The time of day is set before the quest is chosen and the scene is loaded, so that both work
    // with the value the picture asks for.
    quest->TimeOfDay = timeOfDay;
    world->ChooseCurrentQuest(quest);
    // The manager must hold the world before the combat scene loads, since the load is given no
    // more than the scene's name. JunctionPicture fetches the same world from here afterwards.
    Managers::GameWorldManager::Instance().GameWorld = world;
    Engine::Runtime::Instance().LoadSceneNow("CombatScene");
    return Driver::WaitForScene(game, "CombatScene");
}

// Building the returned Registration is what adds the picture to the list. The lambda runs much
// later, when main makes the picture, so it captures place and time by value.
Registration FightPicture(const char* name, QuestLocation location, TimeOfDay timeOfDay) {
    return {name, Shelf::Screens, [location, timeOfDay](Testing::Harness& game, const auto& file) {
                if (!StartFight(game, location, timeOfDay)) {
                    return false;
                }
                game.Step(60);
                // The result is kept in a variable because the world is released between drawing
                // and returning. Releasing it earlier would take it from the scene being drawn.
                const bool drawn = game.DrawPng(file);
                Managers::GameWorldManager::Instance().GameWorld.reset();
                return drawn;
            }};
}

// The hero stays where a quest starts, at a corridor's end, and the maze is opened on both sides of that
// cell: the wall stands behind the hero, the two passages at the hero's feet.
Registration JunctionPicture(const char* name, QuestLocation location, TimeOfDay timeOfDay) {
    return {name, Shelf::Screens, [location, timeOfDay](Testing::Harness& game, const auto& file) {
                if (!StartFight(game, location, timeOfDay)) {
                    return false;
                }
                // The world is the one StartFight handed to the manager. The maze is changed after
                // the scene is up, so the hero's cell is already settled.
                Simulation::GameWorld& world = *Managers::GameWorldManager::Instance().GameWorld;
                Simulation::Quest* quest = world.CurrentQuest();
                if (quest == nullptr || quest->Maze == nullptr) {
                    return false;
                }
                auto& thick = quest->Maze->ThickCells;
                const int x = world.Hero->CellX;
                const int y = world.Hero->CellY;
                // The passages must open across the corridor, so the plane decides which
                // coordinate moves. With the hero in cell (3, 4), a vertical plane opens (2, 4)
                // and (4, 4), any other plane (3, 3) and (3, 5).
                const bool vertical = quest->MazePlane == Simulation::MazePlane::Vertical;
                for (const int side : {-1, 1}) {
                    const int sx = vertical ? x + side : x;
                    const int sy = vertical ? y : y + side;
                    // A hero at the maze's edge may have no cell on one side. The test comes
                    // before the casts because -1 cast to size_t becomes a huge index.
                    if (quest->Maze->IsInsideThick(sx, sy)) {
                        thick[static_cast<std::size_t>(sx)][static_cast<std::size_t>(sy)] = 1;
                    }
                }
                // The cells were written directly, so the event is raised by hand to let its
                // listeners take up the new passages. The 60 steps then run with the opened maze.
                world.PlaneChanged.Raise(world);
                game.Step(60);
                const bool drawn = game.DrawPng(file);
                Managers::GameWorldManager::Instance().GameWorld.reset();
                return drawn;
            }};
}

// These constants exist for their constructors, which fill the list before main walks it. Within
// this file they register from top to bottom, which is also the order of drawing. The name serves
// both as the command-line argument and as the PNG's file name, so it has to be unique.
const Registration ForestDay = FightPicture("fight_Forest_day", QuestLocation::Forest, TimeOfDay::MidDay);
const Registration ForestNight =
    FightPicture("fight_Forest_night", QuestLocation::Forest, TimeOfDay::Midnight);
const Registration GrasslandDay =
    FightPicture("fight_Grassland_day", QuestLocation::Grassland, TimeOfDay::MidDay);
const Registration GrasslandNight =
    FightPicture("fight_Grassland_night", QuestLocation::Grassland, TimeOfDay::Midnight);
const Registration CaveDay = FightPicture("fight_Cave_day", QuestLocation::Cave, TimeOfDay::MidDay);
const Registration CaveNight = FightPicture("fight_Cave_night", QuestLocation::Cave, TimeOfDay::Midnight);
// From the city on, the day, dusk and night pictures use the opened junction.
const Registration CityDay = JunctionPicture("fight_City_day", QuestLocation::City, TimeOfDay::MidDay);
const Registration CityDusk = JunctionPicture("fight_City_dusk", QuestLocation::City, TimeOfDay::Dusk);
const Registration CityNight = JunctionPicture("fight_City_night", QuestLocation::City, TimeOfDay::Midnight);
// The maze is left as the quest made it here, so this shows the city without the opened side
// passages, at a time of day no other city picture uses.
const Registration CityStreet = FightPicture("fight_City_street", QuestLocation::City, TimeOfDay::SunSet);
const Registration JungleDay = JunctionPicture("fight_Jungle_day", QuestLocation::Jungle, TimeOfDay::MidDay);
const Registration JungleDusk = JunctionPicture("fight_Jungle_dusk", QuestLocation::Jungle, TimeOfDay::Dusk);
const Registration JungleNight =
    JunctionPicture("fight_Jungle_night", QuestLocation::Jungle, TimeOfDay::Midnight);
// As with the city street, the maze is untouched and the time of day is one the other jungle
// pictures leave out.
const Registration JunglePath = FightPicture("fight_Jungle_path", QuestLocation::Jungle, TimeOfDay::SunRise);
// Mountain, sewer and snow have the junction view alone, each at midday, dusk and midnight.
const Registration MountainDay =
    JunctionPicture("fight_Mountain_day", QuestLocation::Mountain, TimeOfDay::MidDay);
const Registration MountainDusk =
    JunctionPicture("fight_Mountain_dusk", QuestLocation::Mountain, TimeOfDay::Dusk);
const Registration MountainNight =
    JunctionPicture("fight_Mountain_night", QuestLocation::Mountain, TimeOfDay::Midnight);
const Registration SewerDay = JunctionPicture("fight_Sewer_day", QuestLocation::Sewer, TimeOfDay::MidDay);
const Registration SewerDusk = JunctionPicture("fight_Sewer_dusk", QuestLocation::Sewer, TimeOfDay::Dusk);
const Registration SewerNight =
    JunctionPicture("fight_Sewer_night", QuestLocation::Sewer, TimeOfDay::Midnight);
const Registration SnowDay = JunctionPicture("fight_Snow_day", QuestLocation::Snow, TimeOfDay::MidDay);
const Registration SnowDusk = JunctionPicture("fight_Snow_dusk", QuestLocation::Snow, TimeOfDay::Dusk);
const Registration SnowNight = JunctionPicture("fight_Snow_night", QuestLocation::Snow, TimeOfDay::Midnight);

} // namespace
} // namespace Brindlemoor::Gallery
