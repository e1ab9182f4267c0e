// The game on screen: booting to the start button, entering a fight with cold caches, the longest
// frames of a fight's first seconds, and one frame of a busy fight (the update and the filling of the
// draw list, without rasterising). The fight frame reports the draw list's commands and the renderer's
// draw calls; cases report the process's peak resident memory so far.

#include "../tests/end_to_end/Driver.h"
#include "combat_view/battlers/EnemySpawnerGameObject.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/harness/Harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace Brindlemoor;
using Managers::GameWorldManager;

// Milliseconds from the start of the window to the start button showing, taken at the first boot.
double BootMilliseconds = 0;

// One game for every case: booted once, as the real program is.
Testing::Harness& Game() {
    static auto* game = [] {
        const auto start = std::chrono::steady_clock::now();
        auto* hosted = new Testing::Harness({.Width = 1280, .Height = 720});
        Driver::Boot(*hosted);
        BootMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return hosted;
    }();
    return *game;
}

// The process's peak resident memory so far, in MiB.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// CPU seconds the calling thread has used.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Must run first: the boot and the memory at the menu, before any fight.
void LaunchToStartButton(benchmark::State& state) {
    for (auto _ : state) {
        Game();
    }
    state.counters["boot_ms"] = BootMilliseconds;
    state.counters["peak_mib"] = PeakMebibytes();
}
BENCHMARK(LaunchToStartButton)->Unit(benchmark::kMillisecond)->Iterations(1);

// A seasoned mouse in slot 0 with every skill learned, on a quest of a late army rank.
void StartLateQuest() {
    auto& manager = GameWorldManager::Instance();
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    Simulation::Hero& hero = *world->Hero;
    hero.RodentTypeSelected = true;
    hero.ArmyRank = 12;
    hero.Level = 400;
    for (auto& level : hero.SkillLevels) {
        level = 20;
    }
    for (auto& power : hero.PowerLevels) {
        power = 300;
    }
    hero.CalculateAllStats();
    hero.Health = hero.MaxHealth;
    hero.Mana = hero.MaxMana;
    world->PotentialQuests.clear();
    const auto& offered = world->CreatePotentialQuests();
    world->ChooseCurrentQuest(offered.front());
    manager.CurrentSaveSlot = 0;
    manager.GameWorld = world;
    manager.SaveState();
}

void EnterFight(benchmark::State& state) {
    Testing::Harness& game = Game();
    for (auto _ : state) {
        state.PauseTiming();
        StartLateQuest();
        Engine::Runtime::Instance().LoadSceneNow("MainMenuScene");
        game.Step();
        Engine::Assets::Instance().Clear();
        state.ResumeTiming();
        Engine::Runtime::Instance().LoadSceneNow("CombatScene");
        game.Step();
    }
}
BENCHMARK(EnterFight)->Unit(benchmark::kMillisecond)->Iterations(5);

// The longest main-thread frame (update, draw list and rasterising) of a fresh fight's first ten
// seconds: the first sight of each enemy, the hero's turns at corridor ends, the heads-up display's
// first showing.
void FirstSecondsOfFight(benchmark::State& state) {
    Testing::Harness& game = Game();
    auto& runtime = Engine::Runtime::Instance();
    auto& renderer = Engine::Platform::Instance().Renderer();
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartLateQuest();
        runtime.LoadSceneNow("MainMenuScene");
        game.Step();
        state.ResumeTiming();
        runtime.LoadSceneNow("CombatScene");
        for (int frame = 0; frame < 600; ++frame) {
            const double before = ThreadSeconds();
            game.Step();
            renderer.DrawScenes();
            longest = std::max(longest, ThreadSeconds() - before);
        }
    }
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["peak_mib"] = PeakMebibytes();
}
BENCHMARK(FirstSecondsOfFight)->Unit(benchmark::kMillisecond)->Iterations(2);

// An enemy on the hero's corridor `gap` units ahead, with a view of its own, that takes the whole run
// to beat.
void PlaceEnemy(Simulation::GameWorld& world, float gap, const char* name) {
    Simulation::Hero& hero = *world.Hero;
    auto enemy = std::make_shared<Simulation::Enemy>(world);
    enemy->Name = name;
    enemy->EnemySpecial = Simulation::EnemySpecial::Wild;
    enemy->Level = hero.Level;
    enemy->Health = enemy->MaxHealth = 1e12;
    enemy->WeaponDamage = 1;
    enemy->AttacksPerSecond = 1;
    enemy->AttackAccuracy = 1;
    enemy->Defense = 1;
    enemy->MoveSpeed = 1;
    enemy->Size = 0.5F;
    enemy->Bones = 1;
    const bool horizontal = world.CurrentQuest()->MazePlane == Simulation::MazePlane::Horizontal;
    enemy->WorldX = hero.WorldX + (horizontal ? gap : 0);
    enemy->WorldY = hero.WorldY + (horizontal ? 0 : gap);
    enemy->CalculateMazeCell();
    enemy->WalkingDirection = -1;
    world.CurrentQuest()->AllEnemies.push_back(enemy);
    world.AddTransformedEntity(*enemy);
    enemy->CalculateTransformedPosition();
    enemy->SetState(Simulation::CharacterState::Idle);
    Engine::Runtime::Instance()
        .FindObjectOfType<GameObjects::CombatScene::EnemySpawnerGameObject>()
        ->SpawnEnemy(enemy);
}

void FightFrame(benchmark::State& state) {
    Testing::Harness& game = Game();
    StartLateQuest();
    auto& runtime = Engine::Runtime::Instance();
    runtime.LoadSceneNow("CombatScene");
    game.Step(60);
    // A crowd in front, the hero striking the first of them: floating texts, hurt faces, effects.
    Simulation::GameWorld& world = *GameWorldManager::Instance().GameWorld;
    const char* names[] = {"Fox", "Wolf", "Badger", "Boar", "Bear"};
    for (int i = 0; i < 5; ++i) {
        PlaceEnemy(world, 1.0F + static_cast<float>(i), names[i]);
    }
    for (int i = 0; i < 120; ++i) {
        game.Click({300, 100});
        game.Step(4);
    }
    auto& renderer = Engine::Platform::Instance().Renderer();
    double updating = 0;
    for (auto _ : state) {
        const double before = ThreadSeconds();
        runtime.Frame(1.0F / 60.0F);
        updating += ThreadSeconds() - before;
        renderer.FillFrame();
    }
    state.SetLabel(std::string(runtime.Current()->Name()) +
                   (world.Hero->InFrontOpponent ? ", in a fight" : ", alone"));
    state.counters["commands"] = static_cast<double>(renderer.Frame().Commands().size());
    state.counters["draw_calls"] = static_cast<double>(Engine::CountDrawCalls(renderer.Frame()));
    state.counters["peak_mib"] = PeakMebibytes();
    // The update alone: what a hidden window costs each frame.
    state.counters["update_ms"] =
        updating * 1000 / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(FightFrame)->Unit(benchmark::kMillisecond);

} // namespace
