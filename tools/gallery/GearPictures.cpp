// The gear screens of the fight's phone (equipment, relics, skills, stats) and the power-up panel, for
// a new game and for a late one: a hero at the far end of the curves, every slot worn in legendary
// gear, 32 relics kept and the largest numbers the texts must hold. Each screen stands in a plain
// plum frame of the phone's screen size over the forest.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "panels/equipment/EquipPanelGameObjects.h"
#include "panels/equipment/GearScreens.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/powerups/PowerUpPanelGameObjects.h"
#include "panels/relics/RelicsPanelGameObjects.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/widgets/Scenery.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"

#include <memory>
#include <string>

namespace Brindlemoor::Gallery {
namespace {

using Simulation::EquipSlot;
using Simulation::ItemQuality;
using Simulation::RodentType;

// A first-day hero: one skill, one point to spend and the starting relics. The finished world goes
// to the manager, where the screens and StartFightWithPoints pick it up.
void NewWorld() {
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    world->Hero->Name = "Pip";
    world->Hero->RodentTypeSelected = true;
    world->Hero->AwardSkill(Managers::StatsManager::Instance().SkillForRodentAndIndex(RodentType::Mouse, 0));
    world->Hero->LevelPoints = 1;
    // What a new life starts in, as the choice of rodent gives it.
    world->EquipAncientRelics(true);
    // Stats are worked out last, once the skill and relics are in place.
    world->Hero->CalculateAllStats();
    Managers::GameWorldManager::Instance().GameWorld = world;
}

// Fills the same screens with long texts and full slots. The fields are written directly rather
// than earned through play, so the numbers need not be reachable together.
void LateWorld(RodentType rodent) {
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    auto& hero = *world->Hero;
    hero.Name = "Bartholomew";
    hero.SelectRodentType(rodent);
    hero.Level = 99999;
    hero.LevelPoints = 123456789012.0;
    for (auto& power : hero.PowerLevels) {
        power = 987654321.0;
    }
    // Indexes 0 to 5 cover the six skills asked for, the last of which is the one PickLastSkill
    // clicks as Skill5.
    for (int i = 0; i < 6; ++i) {
        const auto skill = Managers::StatsManager::Instance().SkillForRodentAndIndex(rodent, i);
        hero.SkillLevels[skill] = 9999;
        hero.SkillUses[skill] = 12;
    }
    auto& items = Managers::ItemsManager::Instance();
    // The numbers 0 to 8 are cast straight to EquipSlot, so this loop and the modulo 9 below
    // depend on that enum having nine consecutive slots from 0.
    for (int slot = 0; slot < 9; ++slot) {
        hero.EquipItem(items.CraftItem(static_cast<EquipSlot>(slot), 5000, rodent, true,
                                       ItemQuality::Legendary, nullptr));
    }
    for (auto& gems : hero.Gems) {
        gems = 999;
    }
    // The slot count is raised first because the loop below runs up to it.
    world->AncientRelicSlots = Managers::StatsManager::MAX_ANCIENT_RELIC_SLOTS;
    for (int i = 0; i < world->AncientRelicSlots; ++i) {
        const auto slot = static_cast<EquipSlot>(i % 9);
        // The first nine relics are the items being worn, one for each slot. Later ones are
        // crafted to vary: i = 10 gives slot 1, the value 10000, and number 4 for both rodent and
        // quality, since both use modulo 6.
        world->AddAncientRelic(i < 9 ? hero.GetEquippedItem(slot)
                                     : items.CraftItem(slot, 1000.0 * i, static_cast<RodentType>(i % 6), true,
                                                       static_cast<ItemQuality>(i % 6), nullptr));
    }
    // Runs after all gear, skills and relics are set, so that the totals on the screens take them
    // in.
    hero.CalculateAllStats();
    Managers::GameWorldManager::Instance().GameWorld = world;
}

// Wraps the panel's builder in a function whose address BuildFrame can compare. Passing
// Panels::BuildPowerUpPanel directly would miss that comparison and put the panel inside the phone
// frame.
void BuildPowerUps(Engine::Node& screen) {
    Panels::BuildPowerUpPanel(screen);
}

// Runs as the builder of the GearGallery scene. Drawing order matters: backdrop, then shade, then
// the frame with the screen inside it.
void BuildFrame(Engine::Scene& scene, void (*build)(Engine::Node&)) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Widgets::Backdrop(canvas, "Forest");
    if (build == BuildPowerUps) {
        // A panel of its own over the fight, with its own shade.
        build(canvas);
        return;
    }
    Theme::Shade(canvas);
    // The frame is 60 units larger than the screen in both directions, which leaves a rim around
    // the group that the screen is built in.
    Engine::Image& frame = Theme::Panel(canvas, {.Size = Panels::ScreenSize + Engine::Vec2{60, 60}}, "Phone");
    build(Theme::Group(frame.GetNode(), {.Size = Panels::ScreenSize}, "Screen"));
}

// Brings one screen up, ready to draw. The world is made before the scene loads because the
// builders receive just a node and no world. A false return means that the game did not boot or
// the scene did not appear.
bool ShowScreen(Testing::Harness& game, bool late, void (*build)(Engine::Node&),
                void (*after)(Testing::Harness&)) {
    if (!Driver::Boot(game)) {
        return false;
    }
    late ? LateWorld(RodentType::Weasel) : NewWorld();
    // Each picture registers the scene under the same name with its own builder, captured by value
    // because the scene is built after this call.
    Engine::Runtime::Instance().RegisterScene("GearGallery",
                                              [build](Engine::Scene& scene) { BuildFrame(scene, build); });
    Engine::Runtime::Instance().LoadSceneNow("GearGallery");
    if (!Driver::WaitForScene(game, "GearGallery")) {
        return false;
    }
    // The extra action clicks things by name, so it has to wait until the scene stands. The steps
    // after it let the click take effect before the drawing.
    if (after != nullptr) {
        after(game);
    }
    game.Step(5);
    return true;
}

// Without a fourth argument the screen is drawn as it opens, with nothing picked.
Registration ScreenPicture(const char* name, bool late, void (*build)(Engine::Node&),
                           void (*after)(Testing::Harness&) = nullptr) {
    return {name, Shelf::Screens,
            [late, build, after](Testing::Harness& game, const std::filesystem::path& file) {
                // Drawing is skipped when the screen could not be shown, but the world is released
                // either way.
                const bool drawn = ShowScreen(game, late, build, after) && game.DrawPng(file);
                Managers::GameWorldManager::Instance().GameWorld.reset();
                return drawn;
            }};
}

// Relic names count from 0, so Relic31 is the 32nd. It is used with the late world, which fills
// all its relic slots.
void PickLastRelic(Testing::Harness& game) {
    Driver::ClickNamed(game, "Relic31");
}
void PickLastSkill(Testing::Harness& game) {
    Driver::ClickNamed(game, "Skill5");
}
void PickRing(Testing::Harness& game) {
    Driver::ClickNamed(game, "SlotRing");
}

// Opens the panel by calling it directly, since this scene has no fight and no badge to click.
// FightPowerUps takes the other route, through the badge.
void OpenPowerUps(Testing::Harness& game) {
    if (auto* panel =
            Engine::Runtime::Instance()
                .Current()
                ->FindObjectOfType<GameObjects::CombatScene::PowerUpPanel::PowerUpPanelGameObject>(true)) {
        panel->Open();
    }
    game.Step(2);
}

// The real fight with points waiting: the pulsing badge under the hero's card, and the panel it opens.
bool StartFightWithPoints(Testing::Harness& game) {
    if (!Driver::Boot(game)) {
        return false;
    }
    NewWorld();
    auto& world = *Managers::GameWorldManager::Instance().GameWorld;
    // Replaces the single point that NewWorld gave.
    world.Hero->LevelPoints = 3;
    Driver::MarkTutorialsSeen(world);
    // The call is made for its effect as well as its result: it creates the offers from which the
    // first is taken below. Taking the front of an empty list would be undefined, hence the early
    // return.
    if (world.CreatePotentialQuests().empty()) {
        return false;
    }
    world.ChooseCurrentQuest(world.PotentialQuests.front());
    Engine::Runtime::Instance().LoadSceneNow("CombatScene");
    return Driver::WaitForScene(game, "CombatScene");
}

const Registration FightBadge{"gear_fight_badge", Shelf::Screens,
                              [](Testing::Harness& game, const std::filesystem::path& file) {
                                  const bool drawn = StartFightWithPoints(game) && game.DrawPng(file);
                                  Managers::GameWorldManager::Instance().GameWorld.reset();
                                  return drawn;
                              }};
const Registration FightPowerUps{
    "gear_fight_powerups", Shelf::Screens, [](Testing::Harness& game, const std::filesystem::path& file) {
        // The click is tried only once the fight is up. The steps run in either case, but after a
        // failure drawn stays false and nothing is written.
        bool drawn = StartFightWithPoints(game) && Driver::ClickNamed(game, "PowerUp");
        game.Step(3);
        drawn = drawn && game.DrawPng(file);
        Managers::GameWorldManager::Instance().GameWorld.reset();
        return drawn;
    }};

// The new and late variants of a screen share one builder, and the flag picks the world. Compare
// them when a layout changes: one shows sparse content, the other the longest.
const Registration EquipmentNew = ScreenPicture("gear_equipment_new", false, Panels::BuildEquipmentScreen);
const Registration EquipmentLate =
    ScreenPicture("gear_equipment_late", true, Panels::BuildEquipmentScreen, PickRing);
const Registration RelicsNew = ScreenPicture("gear_relics_new", false, Panels::BuildRelicsScreen);
const Registration RelicsLate =
    ScreenPicture("gear_relics_late", true, Panels::BuildRelicsScreen, PickLastRelic);
const Registration SkillsNew = ScreenPicture("gear_skills_new", false, Panels::BuildSkillsScreen);
// The new hero was awarded just the skill at index 0, so picking Skill5 shows the details of one
// not yet learned.
const Registration SkillsNewLocked =
    ScreenPicture("gear_skills_new_locked", false, Panels::BuildSkillsScreen, PickLastSkill);
const Registration SkillsLate =
    ScreenPicture("gear_skills_late", true, Panels::BuildSkillsScreen, PickLastSkill);
const Registration StatsNew = ScreenPicture("gear_stats_new", false, Panels::BuildStatsScreen);
const Registration StatsLate = ScreenPicture("gear_stats_late", true, Panels::BuildStatsScreen);
// Both power-up pictures pass the local wrapper, which BuildFrame recognises, and need
// OpenPowerUps to open the panel.
const Registration PowerUpsNew = ScreenPicture("gear_powerups_new", false, BuildPowerUps, OpenPowerUps);
const Registration PowerUpsLate = ScreenPicture("gear_powerups_late", true, BuildPowerUps, OpenPowerUps);

} // namespace
} // namespace Brindlemoor::Gallery
