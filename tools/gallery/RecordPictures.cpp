// The fight's record screens (bestiary, pantheon, achievements, diary) inside a phone-sized frame,
// for a new game and for a late one, and the tutorial page and the achievement pop-up over the fight.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"
#include "panels/achievements/AchievementsScreen.h"
#include "panels/bestiary/BestiaryScreen.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/pantheon/DiaryScreen.h"
#include "panels/pantheon/PantheonScreen.h"
#include "panels/popups/AchievementPopup.h"
#include "panels/tutorial/TutorialPanel.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/AchievementManager.h"
#include "rules/StatsManager.h"
#include "rules/StoryManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "simulation/characters/EnemyAvailability.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/Achievement.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"

#include <chrono>
#include <functional>
#include <limits>
#include <string>

namespace Brindlemoor::Gallery {
namespace {

using Testing::Harness;

// The largest numbers a record may show.
constexpr double Huge = 9.87e305;
// Eighteen digits: beyond 2^53, so the double holds it rounded, but below 2^63, so it still fits a
// signed 64-bit whole number.
constexpr double Big = 987654321987654321.0;

// Puts a fresh world into the GameWorldManager, replacing that of the picture before.
void NewWorld() {
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    world->Hero->Name = "Bartholomew";
    auto& worlds = Managers::GameWorldManager::Instance();
    worlds.CurrentSaveSlot = 0;
    worlds.GameWorld = world;
    // Achievements belong to their manager and not to the world, so a new world does not clear
    // them. Without this loop a late picture's progress would show in the next new game.
    for (const auto& achievement : Managers::AchievementManager::Instance().Achievements()) {
        achievement->Progress = 0;
    }
}

// Sixty lives behind it, every kind met, achievements at every stage, and the largest numbers.
void LateWorld() {
    // The new world is already in the manager, and everything below changes it in place.
    NewWorld();
    auto& world = *Managers::GameWorldManager::Instance().GameWorld;
    int i = 0;
    for (const auto& kind : Managers::StatsManager::Instance().EnemyAvailabilities) {
        world.EnemiesEncountered.Add(kind.Name);
        // Every third kind gets the largest 32-bit count, the others a spread from 0 to 259: kind
        // 1 has 7, kind 2 has 14, kind 37 has 259 and kind 38 starts over at 6.
        world.EnemiesDefeated.Insert(kind.Name, i % 3 == 0 ? 2147483647 : i * 7 % 260);
        ++i;
    }
    world.ReincarnationHistory.clear();
    // A fixed moment, 50 years of 365 days after the clock's epoch, instead of the present time,
    // so the dates are the same on every run.
    const auto start =
        Simulation::ReincarnationRecord::Clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    // Each life lasts nine hours and the next begins an hour after it: life 0 runs from hour 0 to
    // 9, life 1 from 10 to 19.
    for (int life = 0; life < 60; ++life) {
        auto record = std::make_shared<Simulation::ReincarnationRecord>();
        // Steps through all six rodent types in the order 0, 5, 4, 3, 2, 1 and round again, so
        // that neighbouring lives differ and each type has ten.
        record->RodentType = static_cast<Simulation::RodentType>(life * 5 % 6);
        record->StartDate = start + std::chrono::hours(life * 10);
        record->EndDate = start + std::chrono::hours(life * 10 + 9);
        // Only the last life has the huge level; the others go from 40 to 98.
        record->Level = life == 59 ? Huge : 40 + life;
        // Sixty times this is about 5.9e307, still below the largest double, so a total over all
        // lives stays finite.
        record->Bones = Huge;
        record->EnemiesKilled = Big;
        record->BossesKilled = Big;
        record->OrbsGained = Huge;
        // As many as still add up over every life without passing the largest whole number.
        record->QuestsCompleted = std::numeric_limits<std::int64_t>::max() / 64;
        record->DamageDealt = Huge;
        record->CriticalDamageDealt = Huge;
        record->DamageReceived = Huge;
        // The face is made from the rodent type, so the type has to be set first.
        record->Face = Managers::StoryManager::Instance().CreateFace(static_cast<int>(record->RodentType));
        // The last index of each block of twenty, which is level 20 of ten kinds of vice. At 1.5
        // percent a level that gives the amount of 30.
        for (const int index : {19, 39, 59, 79, 99, 119, 139, 159, 179, 199}) {
            record->Vices.push_back({.Index = index, .Amount = 30});
        }
        world.ReincarnationHistory.push_back(record);
    }
    // The record is made first and then overwritten with a copy of the first life, so the life in
    // progress has large numbers too.
    world.CreateNewReincarnationRecord();
    *world.CurrentReincarnationRecord = *world.ReincarnationHistory.front();
    // The copy brought the first life's end date along, and a life still being lived has none.
    world.CurrentReincarnationRecord->EndDate.reset();
    // Pages 0 to 17 count as read, so that they do not cover the late game's fight.
    for (int page = 0; page < 18; ++page) {
        world.TutorialsSeen.push_back(page);
    }
    i = 0;
    for (const auto& achievement : Managers::AchievementManager::Instance().Achievements()) {
        // The stages go round in fours: complete, a quarter, half, three quarters. For a goal of
        // 200 the progress is 200, 50, 100, 150.
        const int stage = i++ % 4;
        achievement->Progress = stage == 0 ? achievement->Goal : achievement->Goal * 0.25 * stage;
    }
}

// A plain frame of the phone's screen size, as the phone holds each screen.
bool ShowScreen(Harness& game, Panels::ScreenBuilder build, const std::function<void()>& after = {}) {
    // Every record picture reuses this one scene name, so the scene is registered again with the
    // builder wanted before each load.
    Engine::Runtime::Instance().RegisterScene("RecordPicture", [build](Engine::Scene& scene) {
        Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
        // The frame is 40 larger than the screen each way, which leaves a border of 20 on every
        // side. The group inside has exactly the screen's size, so the builder lays out as it
        // would in the phone.
        Engine::Image& frame =
            Theme::Panel(canvas, {.Size = {Panels::ScreenSize.X + 40, Panels::ScreenSize.Y + 40}}, "Phone");
        build(Theme::Group(frame.GetNode(), {.Size = Panels::ScreenSize}, "Screen"));
    });
    Engine::Runtime::Instance().LoadSceneNow("RecordPicture");
    if (!Driver::WaitForScene(game, "RecordPicture")) {
        return false;
    }
    // Run only once the scene is up, because it looks for objects that the builder has made. The
    // frames after it let its changes reach the picture.
    if (after) {
        after();
    }
    game.Step(5);
    return true;
}

// Looks in the scene now loaded. Callers use the result without a test, so ask only for a type
// that the scene's builder creates.
template <class T> T* Find() {
    return Engine::Runtime::Instance().FindObjectOfType<T>();
}

// The steps are joined by &&, so a failed boot or a false from `make` ends the picture before
// anything is drawn. `make` is copied into the callback, which outlives this call.
void Register(const std::string& name, const std::function<bool(Harness&)>& make) {
    Pictures().push_back(
        {"records_" + name, Shelf::Screens, [make](Harness& game, const std::filesystem::path& file) {
             return Driver::Boot(game) && make(game) && game.DrawPng(file);
         }});
}

using namespace GameObjects::CombatScene;

// The variable exists only so that its initialiser runs at program start and fills the list of
// pictures; nothing reads it.
[[maybe_unused]] const bool Registered = [] {
    for (const bool late : {false, true}) {
        const std::string age = late ? "_late" : "_new";
        // Both ages share the registrations below and differ only in the world prepared. `late` is
        // captured by value because the loop variable is gone when a picture is made.
        const auto prepare = [late] { late ? LateWorld() : NewWorld(); };
        // The comma runs the preparation first: the screen's builder needs the world in place, and
        // the value returned is that of ShowScreen.
        Register("bestiary" + age, [prepare](Harness& game) {
            return (prepare(), ShowScreen(game, Panels::BuildBestiaryScreen));
        });
        Register("pantheon" + age, [prepare](Harness& game) {
            return (prepare(), ShowScreen(game, Panels::BuildPantheonScreen));
        });
        Register("achievements" + age, [prepare](Harness& game) {
            return (prepare(), ShowScreen(game, Panels::BuildAchievementsScreen));
        });
        Register("diary" + age, [prepare](Harness& game) {
            return (prepare(), ShowScreen(game, Panels::BuildDiaryScreen));
        });
        // The same screen as the diary picture, switched to panel 1 once the scene has been built.
        Register("diary_notes" + age, [prepare](Harness& game) {
            prepare();
            return ShowScreen(game, Panels::BuildDiaryScreen,
                              [] { Find<DiaryPanel::DiaryScreenGameObject>()->ShowPanel(1); });
        });
    }
    // The late game's details: the kind with the most facts, the last life, a badge half-way.
    Register("bestiary_details_late", [](Harness& game) {
        LateWorld();
        return ShowScreen(game, Panels::BuildBestiaryScreen, [] {
            auto* panel = Find<BeastiaryPanel::BeastiaryPanelGameObject>();
            // Stays null until the first row is looked at, so that row is always taken as the
            // starting candidate.
            const Simulation::EnemyAvailability* most = nullptr;
            for (auto* row : panel->EnemyNameRecordPanels) {
                const auto* kind = row->EnemyAvailability;
                // Zones and locations are added together, and a later kind wins only with strictly
                // more, so the first of equals stays.
                if (most == nullptr || kind->Zones.size() + kind->Locations.size() >
                                           most->Zones.size() + most->Locations.size()) {
                    most = kind;
                }
            }
            // Every fact of it learned, with the largest count.
            Managers::GameWorldManager::Instance().GameWorld->EnemiesDefeated.Insert(most->Name, 2147483647);
            // Set after the count has gone in, so the details are filled from the new count.
            panel->SetEnemyAvailability(most);
        });
    });
    Register("bestiary_details_late_end", [](Harness& game) {
        LateWorld();
        return ShowScreen(game, Panels::BuildBestiaryScreen, [] {
            auto* panel = Find<BeastiaryPanel::BeastiaryPanelGameObject>();
            const auto* kind = panel->EnemyNameRecordPanels[0]->EnemyAvailability;
            for (auto* row : panel->EnemyNameRecordPanels) {
                // Unlike the picture above, this goes by zones alone, starting from the first row,
                // so it may settle on another kind.
                if (row->EnemyAvailability->Zones.size() > kind->Zones.size()) {
                    kind = row->EnemyAvailability;
                }
            }
            Managers::GameWorldManager::Instance().GameWorld->EnemiesDefeated.Insert(kind->Name, 2147483647);
            panel->SetEnemyAvailability(kind);
            // The facts scrolled to their end.
            Driver::FindNamed("Facts")->Get<Engine::ScrollView>()->SetVerticalPosition(0);
        });
    });
    Register("bestiary_details_few", [](Harness& game) {
        LateWorld();
        return ShowScreen(game, Panels::BuildBestiaryScreen, [] {
            auto* panel = Find<BeastiaryPanel::BeastiaryPanelGameObject>();
            const auto& kind = *panel->EnemyNameRecordPanels[1]->EnemyAvailability;
            // Thirty defeats instead of the largest count used by the two pictures above, again
            // entered before the details are filled.
            Managers::GameWorldManager::Instance().GameWorld->EnemiesDefeated.Insert(kind.Name, 30);
            panel->SetEnemyAvailability(&kind);
        });
    });
    Register("pantheon_details_late", [](Harness& game) {
        LateWorld();
        return ShowScreen(game, Panels::BuildPantheonScreen, [] {
            auto* panel = Find<PantheonPanel::PantheonPanelGameObject>();
            // The page is turned before the click, so the record opened is one of the page then
            // showing.
            panel->ChangePage(-1);
            panel->HeroRecordPanels[1]->OnClick();
        });
    });
    Register("achievements_details_late", [](Harness& game) {
        LateWorld();
        return ShowScreen(game, Panels::BuildAchievementsScreen, [] {
            auto* panel = Find<AchievementPanel::AchievementPanelGameObject>();
            // Fixed places in the grid: there must be at least 29 containers, and four buttons in
            // this one.
            panel->AchievementFiveContainers[28]->AchievementButtons[3]->OnClick();
        });
    });
    // Over the fight: the first page of a new game, and an announcement above it.
    const auto overFight = [](Harness& game, bool announce) {
        // A new world and not a late one: LateWorld marks the tutorial pages as read, and this
        // picture wants the first page to appear.
        NewWorld();
        Engine::Runtime::Instance().RegisterScene("RecordOverlayPicture", [](Engine::Scene& scene) {
            Engine::Node& canvas = *Shell::SceneCanvas(scene, {.Background = {0.45F, 0.6F, 0.4F, 1}}).Canvas;
            GameObjects::BuildTutorialPanel(canvas);
            GameObjects::BuildAchievementPopup(canvas);
        });
        Engine::Runtime::Instance().LoadSceneNow("RecordOverlayPicture");
        // The panel gets its text only some frames after loading, so the picture waits until there
        // is an entry to show.
        Driver::StepUntil(game, [] {
            return Find<GameObjects::TutorialPanelGameObject>()->CurrentTranslationEntry.has_value();
        });
        if (announce) {
            // The announcement is raised straight from the manager's event, with no play behind
            // it. That has to come after the scene is up, when the pop-up is there to hear it.
            auto& manager = Managers::AchievementManager::Instance();
            auto& achievement = *manager.Achievements()[103];
            // This progress outlives the picture, as the achievement belongs to the manager; the
            // next NewWorld sets it back to 0.
            achievement.Progress = achievement.Goal;
            manager.Achieved.Raise(manager, Simulation::AchievementEventArgs{&achievement});
        }
        game.Step(3);
        return true;
    };
    // The screens in the fight's phone, where the player finds them.
    const std::pair<const char*, Panels::PhoneScreen> inPhone[] = {
        {"bestiary", Panels::PhoneScreen::Bestiary},
        {"pantheon", Panels::PhoneScreen::Pantheon},
        {"achievements", Panels::PhoneScreen::Achievements},
        {"diary", Panels::PhoneScreen::Diary}};
    // `which` is copied into each callback, since the array is local to this initialiser and gone
    // by the time a picture is made.
    for (const auto& [name, which] : inPhone) {
        Register(std::string("phone_") + name + "_late", [which](Harness& game) {
            LateWorld();
            auto& world = *Managers::GameWorldManager::Instance().GameWorld;
            // The real fight scene is used here, so the hero needs what the plain frame does
            // without: a rodent type marked as chosen, current stats and a quest.
            world.Hero->RodentTypeSelected = true;
            world.Hero->CalculateAllStats();
            const auto& offered = world.CreatePotentialQuests();
            if (offered.empty()) {
                return false;
            }
            world.ChooseCurrentQuest(offered.front());
            Engine::Runtime::Instance().LoadSceneNow("CombatScene");
            if (!Driver::WaitForScene(game, "CombatScene")) {
                return false;
            }
            auto* phone = GameObjects::MobileOverlayScreenContainerGameObject::Find();
            if (phone == nullptr) {
                return false;
            }
            // The phone is opened first without naming a screen and given two frames, and only
            // then sent to the screen wanted. The longer wait after that lets the screen settle.
            phone->Open();
            game.Step(2);
            phone->Open(which);
            game.Step(60);
            return true;
        });
    }
    // Both pictures share overFight and differ only in whether the achievement is announced.
    Register("tutorial_page", [overFight](Harness& game) { return overFight(game, false); });
    Register("achievement_popup", [overFight](Harness& game) { return overFight(game, true); });
    return true;
}();

} // namespace
} // namespace Brindlemoor::Gallery
