// The fight's heads-up display and effects over a plain stage: a mouse at level 4 facing a fox, with
// four skills learned, buffs running, the map half explored and the victory panel with its cards.

#include "Gallery.h"

#include "combat_view/CombatView.h"
#include "combat_view/effects/EffectTemplates.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "combat_view/effects/SkillEffectGameObject.h"
#include "combat_view/hud/HealthBarGameObjects.h"
#include "combat_view/hud/HudLayout.h"
#include "combat_view/hud/MapLayout.h"
#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/SceneKit.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/TextAssets.h"

#include <filesystem>

#include <memory>

namespace Brindlemoor::Gallery {
namespace {

using namespace GameObjects::CombatScene;
using Simulation::SkillType;

// Held at file level so that the fox outlives MakeWorld: the world's entity list and the hero's
// opponent are given plain pointers to it. Each call to MakeWorld puts a new fox here.
std::shared_ptr<Simulation::Enemy> Fox;

// Sets up the fight by hand instead of starting a quest, so that health, cooldowns and map come
// out the same way each time. Nothing is shown yet; the world is handed to the manager at the end.
void MakeWorld() {
    auto world = std::make_shared<Simulation::GameWorld>();
    world->Hero = std::make_unique<Simulation::Hero>(*world);
    world->CreateNewReincarnationRecord();
    Simulation::Hero& hero = *world->Hero;
    hero.Name = "Whiskerton";
    hero.State = Simulation::CharacterState::Idle;
    hero.WalkingDirection = 1;
    hero.Level = 4;
    for (SkillType skill :
         {SkillType::DoubleStrike, SkillType::Fear, SkillType::MouseTrap, SkillType::NaturesBlessing}) {
        hero.SkillLevels[skill] = 1;
    }
    // Has to follow the loop, which would otherwise set this skill back to 1. The different levels
    // give the skill display something to tell apart.
    hero.SkillLevels[SkillType::DoubleStrike] = 3;
    hero.CalculateAllStats();
    // Health and mana are shares of the maxima, so CalculateAllStats must run first. A maximum of
    // 100 would give 72 health and 40 mana.
    hero.Health = 0.72 * hero.MaxHealth;
    hero.Mana = 0.4 * hero.MaxMana;
    hero.Bones = 1200;
    hero.Orbs = 35;
    hero.Zone = 3;
    // Leaves 60 percent of the full cooldown to run, so the skill is caught partway: a 10 second
    // cooldown would stand at 6.
    hero.SkillCoolDowns[SkillType::Fear] = 0.6 * hero.GetCooldownAmount(SkillType::Fear);
    hero.SkillActiveTime[SkillType::NaturesBlessing] = 12;

    auto quest = std::make_shared<Simulation::Quest>();
    quest->Availability.QuestLocation = Simulation::QuestLocation::Forest;
    quest->Availability.Key = "WaipouaForest";
    quest->MazePlane = Simulation::MazePlane::Horizontal;
    quest->MinMazePosition = 0;
    quest->MaxMazePosition = 100;
    quest->Maze = Simulation::MazeCreator().CreateMaze(Simulation::MazeAlgorithm{}, 5, 5);
    auto& cells = quest->Maze->ThickCells;
    // Marks the open cells in x 1 to 5 and y 1 to 3 as discovered. Cells at 0 stay closed and the
    // open ones outside this block stay unexplored, so the map shows both states. The bounds go
    // with the 5 by 5 maze made above and must shrink with it.
    for (int x = 1; x < 6; ++x) {
        for (int y = 1; y < 4; ++y) {
            if (cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] > 0) {
                cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                    Managers::StatsManager::MAZE_CELL_DISCOVERED;
            }
        }
    }
    hero.CurrentQuest = quest;
    hero.WorldX = 50;
    hero.WorldY = 30;
    // Takes no arguments and works from the hero's own state, so the quest and the world position
    // are set before it.
    hero.CalculateMazeCell();
    hero.TransformedPosition = 50;
    world->TransformedEntities.push_back(&hero);

    Fox = std::make_shared<Simulation::Enemy>(*world);
    Fox->Name = "Fox";
    Fox->Level = 3;
    Fox->Health = 40;
    Fox->MaxHealth = 100;
    Fox->AttacksPerSecond = 1;
    Fox->AttackDelay = 0.4;
    Fox->AttackAccuracy = 10;
    // The fox stands at 53 and the hero at 50, with directions -1 and 1, so they face each other 3
    // units apart.
    Fox->TransformedPosition = 53;
    Fox->WalkingDirection = -1;
    quest->AllEnemies.push_back(Fox);
    world->TransformedEntities.push_back(Fox.get());
    hero.InFrontOpponent = Fox.get();
    Managers::GameWorldManager::Instance().GameWorld = world;
}

// Builds the stage when the scene loads: a plain coloured background, a bare node for the hero,
// the display and the map. It reads no world directly, but MakeWorld must have run before.
void BuildFight(Engine::Scene& scene) {
    const Shell::SceneParts kit = Shell::SceneCanvas(scene, {.Background = {0.42F, 0.58F, 0.38F, 1}});
    Engine::Node& root = scene.Root();
    Engine::Node& hero = root.AddChild("Hero");
    hero.LocalPosition = {0, -2.8F};
    root.AddChild("QuestToWorld").Add<QuestToWorldGameObject>().HeroGameObject = &hero;
    // The callback is empty because skills are not used on this stage; the display still requires
    // one.
    BuildCombatHud(*kit.Canvas, [](SkillType, int, double, double) {});
    BuildMazeMap(*kit.Canvas);
    // ShowFight later looks this spawner up and uses its node as the hero's. The zero interval
    // means no wait between spawned texts.
    hero.Add<FloatingUISpawnerGameObject>().TimeBetweenSpawns = 0;
}

bool ShowFight(Testing::Harness& game) {
    if (!Driver::Boot(game)) {
        return false;
    }
    // The enemies' faces are drawn elsewhere; until they are baked the opponent card shows none.
    constexpr const char* Faces = "Images/Characters/Enemies/faces/big_faces";
    // A missing image would otherwise be logged as unexpected, and main fails a picture for that.
    // It is announced just when the file is absent.
    if (!std::filesystem::exists(TextAssets::Root() / (std::string(Faces) + ".png"))) {
        game.ExpectMissingAsset(Faces);
    }
    MakeWorld();
    // The templates are registered before the scene loads, because BuildFight creates the display
    // and map during the load.
    RegisterEffectTemplates();
    RegisterHudTemplates();
    RegisterMazeMapTemplates();
    Engine::Runtime::Instance().RegisterScene("HudGallery", BuildFight);
    Engine::Runtime::Instance().LoadSceneNow("HudGallery");
    auto& hero = *Managers::GameWorldManager::Instance().GameWorld->Hero;
    // MakeWorld changed the hero before the display existed, so no event could reach it. Raising
    // the events by hand now brings the running buff and the opponent onto the screen.
    hero.SkillActiveTimeStarted(hero, {.SkillType = SkillType::NaturesBlessing});
    hero.InFrontOpponentChanged(hero);
    auto* spawner = Engine::Runtime::Instance().Current()->FindObjectOfType<FloatingUISpawnerGameObject>();
    Engine::Node* heroNode = &spawner->GetNode();
    // Asks for a damage number of 27 that follows the hero's node, offset by X and Y.
    spawner->RequestSpawn({.SpawnType = FloatingUISpawnType::DamageTaken,
                           .ToFollow = heroNode,
                           .X = 2.6F,
                           .Y = 2.25F,
                           .Amount = 27});
    hero.LevelChanged(hero);
    // The bar is given the hero's values directly, as nothing here changes the health after the
    // scene is built.
    if (auto* bar = Engine::Runtime::Instance().Current()->FindObjectOfType<HeroHealthBarGameObject>()) {
        bar->SetValue(hero);
    }
    // Gives the effects and floating text 50 steps to appear; Victory adds its own steps on top.
    game.Step(50);
    return true;
}

const Registration Fight{"fight_hud", Shelf::Screens,
                         [](Testing::Harness& game, const std::filesystem::path& file) {
                             return ShowFight(game) && game.DrawPng(file);
                         }};

// Starts from the same stage as the plain picture, then adds three rewards and shows the panel.
const Registration Victory{
    "fight_victory", Shelf::Screens, [](Testing::Harness& game, const std::filesystem::path& file) {
        if (!ShowFight(game)) {
            return false;
        }
        auto& hero = *Managers::GameWorldManager::Instance().GameWorld->Hero;
        // The rewards go into the quest before the panel is activated, so that they are there when
        // it builds its cards. Each of the three categories gets an amount of 3.
        for (auto category : {Simulation::QuestRewardCategory::Orbs, Simulation::QuestRewardCategory::Runes,
                              Simulation::QuestRewardCategory::AncientManuscript}) {
            Simulation::QuestReward reward;
            reward.Category = category;
            reward.Amount = 3;
            hero.CurrentQuest->Rewards.push_back(reward);
        }
        // The panel is looked up by its path under the scene's root, so renaming the canvas or the
        // panel makes this picture fail.
        Engine::Node* panel = Engine::Runtime::Instance().Current()->Root().Find("Canvas/QuestVictoryPanel");
        if (panel == nullptr) {
            return false;
        }
        panel->SetActive(true);
        // The panel gets 120 steps, more than the stage's 50, so that it and its cards have time
        // to come in.
        game.Step(120);
        return game.DrawPng(file);
    }};

} // namespace
} // namespace Brindlemoor::Gallery
