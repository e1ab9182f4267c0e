// The fighters in the real fight scene: the hero striking an enemy, a turn in the maze with its
// control, the rat's skeletons, and a kind not drawn yet fighting as its body plan's stand-in.

#include "Gallery.h"

#include "combat_view/backdrop/TerrainTypeManager.h"
#include "combat_view/battlers/EnemySpawnerGameObject.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "engine/core/Runtime.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/QuestManager.h"
#include "rules/StatsManager.h"
#include "rules/StoryManager.h"
#include "rules/TutorialManager.h"
#include "rules/ViceManager.h"
#include "scenes/Scenes.h"
#include "shell/OverlayManager.h"
#include "shell/audio/SoundManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"
#include "translation/TranslationManager.h"

#include <algorithm>

namespace Brindlemoor::Gallery {
namespace {

using namespace GameObjects::CombatScene;
using Managers::GameWorldManager;
using Simulation::CharacterState;
using Simulation::RodentType;

// Follows the manager's pointer without a test, so it may be used only once StartFight has put a
// world there.
Simulation::GameWorld& World() {
    return *GameWorldManager::Instance().GameWorld;
}

// A new hero of the rodent type with all its skills on a Forest quest, in the fight scene.
bool StartFight(Testing::Harness& game, RodentType rodentType) {
    // A static initialiser runs once per process, so the tables are loaded for the first picture
    // and shared by the later ones. The rest of StartFight runs anew for each picture.
    static const bool tablesReady = [] {
        Managers::ViceManager::Instance().Initialize();
        Managers::QuestManager::Instance().LoadResources();
        Managers::QuestManager::Instance().Initialize();
        Managers::ItemsManager::Instance().Initialize();
        // Needs the quest availabilities, so QuestManager has to be loaded and initialised before
        // it.
        Managers::StatsManager::Instance().Initialize(Managers::QuestManager::Instance().QuestAvailabilities);
        Managers::TerrainTypeManager::Instance().Initialize();
        Managers::StoryManager::Instance().Initialize();
        Managers::SoundManager::Instance().Initialize();
        return true;
    }();
    (void)tablesReady;
    // Declares the picture as an expected gap only while it cannot be found. Once the file exists,
    // the expectation is no longer set.
    if (!TextAssets::Resolve("Images/Characters/Enemies/faces/big_faces", {".png"})) {
        game.ExpectMissingAsset("Images/Characters/Enemies/faces/big_faces");
    }
    Managers::AppStateManager::Instance().Initialize(game.DataDirectory());
    GameWorldManager::Instance().Initialize(game.DataDirectory());
    Managers::OverlayManager::Instance().Initialize();
    auto& translations = Managers::TranslationManager::Instance();
    // Without the English texts there is no fight to show, and the caller gives up on the picture.
    if (!translations.LoadResources("en-US")) {
        return false;
    }
    translations.Initialize();
    Scenes::RegisterAll();
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    // Every tutorial page read: a page would cover the fight.
    for (const auto& page : Managers::TutorialManager::Instance().TutorialItems) {
        world->TutorialsSeen.push_back(page->Index);
    }
    world->Hero->SelectRodentType(rodentType);
    world->Hero->RodentTypeSelected = true;
    // Indexes 0 to 5 are the skills of this rodent type; each gets level 1, which lets the
    // pictures below use them.
    for (int index = 0; index < 6; ++index) {
        world->Hero
            ->SkillLevels[Managers::StatsManager::Instance().SkillForRodentAndIndex(rodentType, index)] = 1;
    }
    // Comes after the rodent type and the skill levels are set, so that the stats are worked out
    // from both.
    world->Hero->CalculateAllStats();
    world->CreatePotentialQuests();
    // From here on World() returns the new world. It has to be in place before the fight scene is
    // loaded.
    GameWorldManager::Instance().GameWorld = world;
    const auto found = std::ranges::find_if(world->PotentialQuests, [](const auto& quest) {
        return quest->Availability.QuestLocation == Simulation::QuestLocation::Forest;
    });
    // The potential quests may hold none in the Forest, and dereferencing the end iterator would
    // be undefined.
    if (found == world->PotentialQuests.end()) {
        return false;
    }
    (*found)->TimeOfDay = Simulation::TimeOfDay::MidDay;
    // The quest must be chosen before the scene loads; PlaceEnemy later reads its maze plane and
    // adds to its enemies.
    world->ChooseCurrentQuest(*found);
    Engine::Runtime::Instance().LoadSceneNow("CombatScene");
    // Gives the scene 60 steps to settle before anything is placed in it.
    game.Step(60);
    // A true result promises that the hero's object exists, which Hero() relies on.
    return Engine::Runtime::Instance().FindObjectOfType<HeroGameObject>() != nullptr;
}

// Puts an enemy into the running fight, gap world units from the hero along the current corridor;
// a negative gap puts it on the other side. StartFight must have succeeded. The enemy is returned
// so that a caller can still change it, such as setting its health to 0.
std::shared_ptr<Simulation::Enemy> PlaceEnemy(float gap, const std::string& name,
                                              Simulation::EnemySpecial species) {
    Simulation::Hero& hero = *World().Hero;
    auto enemy = std::make_shared<Simulation::Enemy>(World());
    enemy->Name = name;
    enemy->EnemySpecial = species;
    enemy->Level = 1;
    // Far more health than a blow should take, so an enemy stays standing unless the caller sets
    // its health to 0.
    enemy->Health = enemy->MaxHealth = 1e6;
    enemy->WeaponDamage = 1;
    // One attack in a million seconds: in effect the enemy does not strike while the picture is
    // prepared.
    enemy->AttacksPerSecond = 1e-6;
    enemy->AttackAccuracy = 1;
    enemy->Defense = 1;
    enemy->MoveSpeed = 1;
    enemy->Size = 0.9F;
    enemy->Bones = 1;
    const bool horizontal = World().CurrentQuest()->MazePlane == Simulation::MazePlane::Horizontal;
    // Only the axis of the maze plane changes. With a gap of 2.3 in a horizontal corridor, WorldX
    // is the hero's plus 2.3 and WorldY is equal to the hero's.
    enemy->WorldX = hero.WorldX + (horizontal ? gap : 0);
    enemy->WorldY = hero.WorldY + (horizontal ? 0 : gap);
    // The cell follows from the world position, so it is worked out after both coordinates are
    // set.
    enemy->CalculateMazeCell();
    // Faces the hero: an enemy at a positive gap looks back with -1, one at a negative gap with 1.
    enemy->WalkingDirection = gap > 0 ? -1 : 1;
    // The simulation side comes first: the enemy joins the quest and the world, then gets its
    // transformed position and state, and only then is handed to the spawner.
    World().CurrentQuest()->AllEnemies.push_back(enemy);
    World().AddTransformedEntity(*enemy);
    enemy->CalculateTransformedPosition();
    enemy->SetState(CharacterState::Idle);
    // A scene without a spawner leaves the enemy in the simulation only.
    if (auto* spawner = Engine::Runtime::Instance().FindObjectOfType<EnemySpawnerGameObject>()) {
        spawner->SpawnEnemy(enemy);
    }
    return enemy;
}

// The floating "missed" text has no wording in the tables yet; when a miss showed it, that entry is
// not what these pictures are about.
bool Draw(Testing::Harness& game, const std::filesystem::path& file) {
    // Looks at what has been logged so far and announces the message only if it is there, since
    // whether a blow misses differs from run to run. One announcement is enough, hence the break.
    for (const auto& entry : ErrorLog::Instance().Entries()) {
        if (entry.find("Missing translation: Text_Missed") != std::string::npos) {
            game.ExpectLog("Missing translation: Text_Missed");
            break;
        }
    }
    return game.DrawPng(file);
}

// Dereferences the search result directly, so it may be called only after StartFight returned
// true.
HeroGameObject& Hero() {
    return *Engine::Runtime::Instance().FindObjectOfType<HeroGameObject>();
}

const Registration Attack{"fight_battlers_attack", Shelf::Screens,
                          [](Testing::Harness& game, const auto& file) {
                              if (!StartFight(game, RodentType::Mouse)) {
                                  return false;
                              }
                              auto fox = PlaceEnemy(2.3F, "Fox", Simulation::EnemySpecial::Canine);
                              // Two steps let the new enemy enter the scene before the hero
                              // strikes at it.
                              game.Step(2);
                              auto& hero = *World().Hero;
                              // The attack result is computed against the fox and handed straight
                              // to the view, so the swing starts now and not when the simulation
                              // would choose it.
                              Hero().StartAttack(hero.GetAttackResult(fox.get(), true, 1, 1, 1));
                              game.Step(14); // the blade at the top of its swing
                              return Draw(game, file);
                          }};

// Walks the hero along its corridor to the first place where the maze turns, so that the turn control
// shows which way it leads.
const Registration Turn{"fight_battlers_turn", Shelf::Screens, [](Testing::Harness& game, const auto& file) {
                            if (!StartFight(game, RodentType::Mouse)) {
                                return false;
                            }
                            Simulation::Hero& hero = *World().Hero;
                            // Tries the cells in the order of the map. After each move the next
                            // round asks whether the hero can turn there; once it can, the
                            // remaining cells are skipped.
                            for (const auto& [cell, lanes] : World().MazeCoordinateToMazeLaneMap) {
                                // Fewer than two lanes means that no other corridor meets this one
                                // in the cell.
                                if (lanes.size() < 2 || World().CanChangeMazePlane(hero) > 0) {
                                    continue;
                                }
                                const float x = Simulation::MazeEntity::MiddleOfCell(cell.CellX);
                                const float y = Simulation::MazeEntity::MiddleOfCell(cell.CellY);
                                const bool horizontal =
                                    World().CurrentQuest()->MazePlane == Simulation::MazePlane::Horizontal;
                                // Keeps the hero in its own corridor: in a horizontal one y must
                                // match exactly, in the other plane x. Without this the hero would
                                // jump to a different lane.
                                if ((horizontal && y != hero.WorldY) || (!horizontal && x != hero.WorldX)) {
                                    continue;
                                }
                                hero.WorldX = x;
                                hero.WorldY = y;
                                // The cell and the transformed position are derived from the world
                                // position, so both are renewed after the move. The check in the
                                // next round needs the new place.
                                hero.CalculateMazeCell();
                                hero.CalculateTransformedPosition();
                            }
                            game.Step(30);
                            return Draw(game, file);
                        }};

const Registration Skeletons{"fight_battlers_skeletons", Shelf::Screens,
                             [](Testing::Harness& game, const auto& file) {
                                 if (!StartFight(game, RodentType::Rat)) {
                                     return false;
                                 }
                                 // Health is set to 0 after placing, so the boar and the deer
                                 // enter the scene first and are then dead for the simulation. The
                                 // bear, furthest away at 7, keeps its health.
                                 PlaceEnemy(4, "Boar", Simulation::EnemySpecial::Swine)->Health = 0;
                                 PlaceEnemy(5.5F, "Deer", Simulation::EnemySpecial::Deer)->Health = 0;
                                 PlaceEnemy(7, "Bear", Simulation::EnemySpecial::Wild);
                                 // 90 steps let the scene deal with the two dead enemies before
                                 // the skills are used.
                                 game.Step(90);
                                 // Calls the skill's effect directly on the view. Two steps
                                 // separate it from the second skill, so that they do not fall
                                 // into the same step.
                                 Hero().DoSkillEffectLogic(Simulation::SkillType::SkeletonWarrior);
                                 game.Step(2);
                                 Hero().DoSkillEffectLogic(Simulation::SkillType::SkeletonArcher);
                                 game.Step(75); // risen, with their life bars
                                 return Draw(game, file);
                             }};

const Registration StandIn{
    "fight_battlers_standin", Shelf::Screens, [](Testing::Harness& game, const auto& file) {
        if (!StartFight(game, RodentType::Weasel)) {
            return false;
        }
        // A made-up kind: the opponent's card finds no name for it.
        game.ExpectMissingTranslation("Tabby Cat");
        // Species are flags and can be combined; this one carries two.
        PlaceEnemy(2.3F, "Tabby Cat",
                   Simulation::EnemySpecial::Feline | Simulation::EnemySpecial::Domesticated);
        PlaceEnemy(4.8F, "Hornet", Simulation::EnemySpecial::Bug | Simulation::EnemySpecial::Flying);
        // The negative gap puts the boar on the hero's other side, facing the opposite way to the
        // first two, and its health of 0 makes it a dead one.
        PlaceEnemy(-3.5F, "Boar", Simulation::EnemySpecial::Swine)->Health = 0;
        game.Step(90);
        return Draw(game, file);
    }};

} // namespace
} // namespace Brindlemoor::Gallery
