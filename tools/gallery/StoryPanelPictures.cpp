// The phone's screens of the quest and the life (the quest under way, the book of challenges, the
// reincarnation bonuses, the king's story and the manual), each for a new game and a late one, shown
// on a plain screen of the phone's size; and the fight with its help open and its quest panel shown.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/quest/StoryScreens.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/EnumInfo.h"

#include <memory>
#include <string>

namespace Brindlemoor::Gallery {
namespace {

using Simulation::RodentType;
using Testing::Harness;

// The vice indices below run from 0 to 379. Dividing one by 20 gives its damage kind, 0 to 18, and
// the remainder gives its place within that kind.
constexpr int ViceCount = 380;

// The hero's first quest on offer, taken on.
void TakeFirstQuest(Simulation::GameWorld& world) {
    // Clearing first makes the front entry one of the fresh offers. With no offers the world is
    // left without a chosen quest, which is why LateGame checks CurrentQuest for null.
    world.PotentialQuests.clear();
    auto& offered = world.CreatePotentialQuests();
    if (!offered.empty()) {
        world.ChooseCurrentQuest(offered.front());
    }
}

// A mouse in its first life, on its first quest.
void NewGame() {
    // The world is built completely in a local pointer and handed to the manager at the end.
    // CreateNewWorld has to come first, since the lines after it use the Hero it provides.
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    world->Hero->Name = "Pip";
    world->Hero->RodentTypeSelected = true;
    world->Hero->CalculateAllStats();
    TakeFirstQuest(*world);
    Managers::GameWorldManager::Instance().GameWorld = world;
}

// Sixty lives on: every rodent free, every vice overcome, ten carried, the largest numbers shown.
void LateGame() {
    // Fills a fresh world by hand instead of playing it. The hero's fields are set before
    // CalculateAllStats, so that the stats are worked out from the late values, and the quest is
    // taken after that.
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    auto& hero = *world->Hero;
    hero.Name = "Bartholomew Wigglesworth";
    hero.RodentType = RodentType::Weasel;
    hero.RodentTypeSelected = true;
    hero.ArmyRank = 19;
    for (int i = 0; i < 6; ++i) {
        const auto rodent = static_cast<RodentType>(i);
        world->SetRodentAvailable(rodent, true);
        // Levels climb by 3 from 48 to 63 and points from 123456789 to 740740734, so the six
        // rodents show different numbers.
        hero.ReincarnationLevels[rodent] = 48 + 3 * i;
        hero.ReincarnationTimes[rodent] = 10;
        hero.ReincarnationPoints[rodent] = 123456789.0 * (i + 1);
    }
    hero.Orbs = 987654321987654321.0;
    for (int i = 0; i < ViceCount; ++i) {
        world->OvercomeVices.push_back(i);
    }
    for (int life = 0; life < 60; ++life) {
        auto record = std::make_shared<Simulation::ReincarnationRecord>();
        record->RodentType = static_cast<RodentType>(life % 6);
        for (int k = 0; k < 7; ++k) {
            // Each life takes the next seven indices and wraps at the end: life 54 starts at 378,
            // then takes 379, then 0. Sixty lives make 420 entries, so the last 40 repeat indices
            // 0 to 39.
            const int index = (life * 7 + k) % ViceCount;
            // Index 45 gives damage kind 2 and remainder 5, hence an amount of 1.5 * 6 = 9. Within
            // a kind the amounts run from 1.5 to 30.
            record->Vices.push_back({.Index = index,
                                     .ViceDamage = static_cast<Simulation::ViceDamage>(index / 20),
                                     .Amount = 1.5 * (index % 20 + 1),
                                     .Overcome = true});
        }
        world->ReincarnationHistory.push_back(record);
    }
    // The longest names and effects among the vices.
    for (const int index : {338, 359, 119, 99, 379, 239, 199, 179, 19, 299}) {
        // Carried vices use the same formula as the history: 338 gives kind 16 and an amount of
        // 28.5. Only indices divisible by 3 are marked overcome, which among these ten is 99
        // alone.
        hero.Vices.push_back({.Index = index,
                              .ViceDamage = static_cast<Simulation::ViceDamage>(index / 20),
                              .Amount = 1.5 * (index % 20 + 1),
                              .Overcome = index % 3 == 0});
    }
    world->AncientManualFragments = 999;
    // Sixty lives on, the tutorial's pages have long been read: the fight shows what was asked for.
    Driver::MarkTutorialsSeen(*world);
    hero.CalculateAllStats();
    TakeFirstQuest(*world);
    if (auto* quest = world->CurrentQuest()) {
        for (auto& objective : quest->Objectives) {
            // Leaves each objective one short of done, for example 9 of 10, so the quest shows
            // nearly full progress while still under way.
            objective.Progress = objective.Required - 1;
        }
    }
    Managers::GameWorldManager::Instance().GameWorld = world;
}

// A scene builder receives nothing but the scene, so the choice of screen reaches BuildScreenHost
// through this variable. ShowScreen must set it before loading; while it is null the phone stays
// empty.
Panels::ScreenBuilder Shown = nullptr;

// A plain plum screen of the phone's size in the middle of the canvas, with the screen built on it.
void BuildScreenHost(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    // The panel is 40 units wider and taller than the screen, which leaves a rim of the phone
    // round the group that holds the screen.
    Engine::Image& phone =
        Theme::Panel(canvas, {.Size = {Panels::ScreenSize.X + 40, Panels::ScreenSize.Y + 40}}, "Phone");
    Engine::Node& screen = Theme::Group(phone.GetNode(), {.Size = Panels::ScreenSize}, "Screen");
    if (Shown != nullptr) {
        Shown(screen);
    }
}

// Boots the game, then lets prepare install its world, and only then loads the scene, whose
// builder reads Shown. It returns false if the boot fails or the scene does not come up, and in
// the first case prepare is not run.
bool ShowScreen(Harness& game, Panels::ScreenBuilder build, void (*prepare)()) {
    if (!Driver::Boot(game)) {
        return false;
    }
    prepare();
    Shown = build;
    auto& runtime = Engine::Runtime::Instance();
    runtime.RegisterScene("StoryScreenGallery", BuildScreenHost);
    runtime.LoadSceneNow("StoryScreenGallery");
    return Driver::WaitForScene(game, "StoryScreenGallery");
}

// Makes the registration for one screen in one state of the game. The lambda copies build, prepare
// and act, because it runs long after this call has returned and its parameters are gone.
Registration ScreenPicture(const std::string& name, Panels::ScreenBuilder build, void (*prepare)(),
                           const std::function<void(Harness&)>& act = {}) {
    return {"story_" + name, Shelf::Screens, [build, prepare, act](Harness& game, const auto& file) {
                if (!ShowScreen(game, build, prepare)) {
                    return false;
                }
                game.Step(20);
                // An empty function tests false, so screens without an action are drawn as they
                // opened. The others get ten more frames for the action's effect to show.
                if (act) {
                    act(game);
                    game.Step(10);
                }
                // The result is kept until the world has been released. The manager is shared by
                // all the pictures, so the world is dropped whether or not the drawing succeeded.
                const bool drawn = game.DrawPng(file);
                Managers::GameWorldManager::Instance().GameWorld.reset();
                return drawn;
            }};
}

// Builds the node path from the hero's rodent, for example "Weasel/Hit" after LateGame, so one
// action serves both states. The raw pointer is good only while the manager holds the world, which
// lasts until the picture is drawn.
void ChooseOwnRodent(Harness& game) {
    const auto* world = Managers::GameWorldManager::Instance().GameWorld.get();
    Driver::ClickNamed(game, std::string(EnumName(world->Hero->RodentType)) + "/Hit");
}

// Forty is an upper bound rather than a count of chapters. The result of each click is ignored, so
// running out of chapters does not fail the picture, and two frames between clicks let a page
// turn.
void TurnToLastChapter(Harness& game) {
    for (int i = 0; i < 40; ++i) {
        Driver::ClickNamed(game, "Next");
        game.Step(2);
    }
}

// One step back from the page the screen opens on; it lands on the last kind as long as the pages
// wrap round from the first.
void TurnToLastKind(Harness& game) {
    Driver::ClickNamed(game, "PreviousPage");
}

// These objects are built during static initialisation, before the game exists. Their lambdas
// therefore only store what to do, and the booting and world building wait until a picture is
// asked for.
const Registration QuestNew = ScreenPicture("quest_new", Panels::BuildQuestScreen, NewGame);
const Registration QuestLate = ScreenPicture("quest_late", Panels::BuildQuestScreen, LateGame);
const Registration ChallengesNew = ScreenPicture("challenges_new", Panels::BuildChallengesScreen, NewGame);
const Registration ChallengesLate =
    ScreenPicture("challenges_late", Panels::BuildChallengesScreen, LateGame, TurnToLastKind);
const Registration ReincarnationNew =
    ScreenPicture("reincarnation_new", Panels::BuildReincarnationScreen, NewGame, ChooseOwnRodent);
const Registration ReincarnationLate =
    ScreenPicture("reincarnation_late", Panels::BuildReincarnationScreen, LateGame, ChooseOwnRodent);
const Registration KingStoryNew = ScreenPicture("kingstory_new", Panels::BuildKingStoryScreen, NewGame);
const Registration KingStoryLate =
    ScreenPicture("kingstory_late", Panels::BuildKingStoryScreen, LateGame, TurnToLastChapter);
const Registration ManualNew = ScreenPicture("manual_new", Panels::BuildManualScreen, NewGame);
const Registration ManualLate = ScreenPicture("manual_late", Panels::BuildManualScreen, LateGame);

// The fight of a late game, with its help open or its quest panel shown.
Registration FightPicture(const std::string& name, const char* button) {
    // The button name is captured as a bare pointer, so callers must pass text that lives as long
    // as the program, as the string literals here do.
    return {"story_" + name, Shelf::Screens, [button](Harness& game, const auto& file) {
                if (!Driver::Boot(game)) {
                    return false;
                }
                // The late world goes in after the boot and before the fight is loaded, so the
                // scene starts with that world already current.
                LateGame();
                Engine::Runtime::Instance().LoadSceneNow("CombatScene");
                if (!Driver::WaitForScene(game, "CombatScene")) {
                    return false;
                }
                game.Step(30);
                // Unlike the actions on single screens, a click that finds no button fails the
                // picture: without it the image would show the plain fight.
                if (!Driver::ClickNamed(game, button)) {
                    return false;
                }
                game.Step(40);
                const bool drawn = game.DrawPng(file);
                Managers::GameWorldManager::Instance().GameWorld.reset();
                return drawn;
            }};
}

const Registration FightHelp = FightPicture("fight_help", "HelpButton");

// The screens in the fight's own phone, late in the game.
Registration PhonePicture(const std::string& name, Panels::PhoneScreen which) {
    return {"story_phone_" + name, Shelf::Screens, [which](Harness& game, const auto& file) {
                if (!Driver::Boot(game)) {
                    return false;
                }
                LateGame();
                Engine::Runtime::Instance().LoadSceneNow("CombatScene");
                if (!Driver::WaitForScene(game, "CombatScene")) {
                    return false;
                }
                game.Step(30);
                // The phone is looked up only after the fight has run for 30 frames, and the
                // picture fails if the scene has none.
                auto* phone = GameObjects::MobileOverlayScreenContainerGameObject::Find();
                if (phone == nullptr) {
                    return false;
                }
                // Opening goes in two steps: the phone itself first, then, two frames later, the
                // wanted screen on it. The 40 frames after that let the screen settle before the
                // drawing.
                phone->Open();
                game.Step(2);
                phone->Open(which);
                game.Step(40);
                const bool drawn = game.DrawPng(file);
                Managers::GameWorldManager::Instance().GameWorld.reset();
                return drawn;
            }};
}

const Registration PhoneQuest = PhonePicture("quest", Panels::PhoneScreen::Quest);
const Registration PhoneChallenges = PhonePicture("challenges", Panels::PhoneScreen::Challenges);
const Registration PhoneReincarnation = PhonePicture("reincarnation", Panels::PhoneScreen::Reincarnation);
const Registration PhoneKingStory = PhonePicture("kingstory", Panels::PhoneScreen::KingStory);
const Registration PhoneManual = PhonePicture("manual", Panels::PhoneScreen::Manual);
const Registration FightQuestPanel = FightPicture("fight_quest_panel", "QuestButton");

} // namespace
} // namespace Brindlemoor::Gallery
