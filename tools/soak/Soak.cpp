/*
 * Plays the real game unattended for a set stretch of game time and reports how it went. Run
 * shapes save slot 0 so that the auto-player makes the choices, resumes it through the menus, and
 * then steps frame by frame, pressing what is left to the player, reloading the save at intervals
 * and watching for errors and stalls. Time is counted in game frames, and wall time serves only to
 * work out the speed. The world belongs to GameWorldManager and is replaced at each reload, so it
 * is looked up afresh rather than kept.
 */
#include "Soak.h"

#include "end_to_end/Driver.h"
#include "support/harness/Harness.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "panels/popups/AchievementPopup.h"
#include "panels/tutorial/TutorialPanel.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "shell/OverlayManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"
#include "support/EnumInfo.h"
#include "support/ErrorLog.h"

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace Brindlemoor::Soak {

namespace {

using Managers::GameWorldManager;

// Turns the settings' minutes into frame counts: one minute of play is 3600 frames, however
// quickly they are computed.
constexpr double FramesPerSecond = 60;
// How long a screen that waits for the player may wait before the run presses its button again.
constexpr long long RepressFrames = 300;

// The engine's running frame count, which need not start at zero; the loop works with differences
// between two readings.
long long Frame() {
    return Engine::GameClock::Instance().Now().FrameCount;
}

// Gives an empty string when no scene is loaded, so callers can compare names without a null
// check.
std::string SceneName() {
    const Engine::Scene* scene = Engine::Runtime::Instance().Current();
    return scene == nullptr ? std::string() : std::string(scene->Name());
}

// Finds one line of the Linux process status and converts its kB figure. The field must include
// its colon: "VmRSS:" followed by 204800 gives 200. If the file or the field cannot be found the
// result is 0.
double ProcessMib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            std::istringstream numbers(line.substr(field.size() + 1));
            double kib = 0;
            numbers >> kib;
            return kib / 1024.0;
        }
    }
    return 0;
}

// A borrowed pointer, null while no game is loaded. Do not hold it across a reload, which releases
// the world it points to.
Simulation::GameWorld* World() {
    return GameWorldManager::Instance().GameWorld.get();
}

// Frees the rodent, makes it every new life's only choice and turns every option on.
void PrepareWorld(Simulation::GameWorld& world, Simulation::RodentType rodent) {
    world.SetRodentAvailable(rodent, true);
    Simulation::StrategyPlan& plan = world.GetOrCreateStrategyPlan();
    // With a single entry in the order and the index back at 0, the selection has nothing else to
    // pick. A resumed game may have carried another order, so both are set each time.
    plan.RodentSelectStrategy.SelectionOrder = {static_cast<int>(rodent)};
    plan.RodentSelectStrategy.CurrentSelectionIndex = 0;
    plan.RodentSelectStrategy.IsSelectWithLowestBonus = false;
    plan.IsStrategyModeOn = true;
    // Goes through the whole enumeration, so an option added later is turned on here too.
    for (const auto option : EnumValues<Simulation::AutoPlayerOption>()) {
        world.SetAutoPlayerOption(option, true);
    }
}

// Resumes slot 0, or makes a new game there, shaped for the run, and saves it.
bool PrepareSlot(const SoakSettings& settings) {
    auto& worlds = GameWorldManager::Instance();
    worlds.LoadSavedGames();
    worlds.CurrentSaveSlot = 0;
    std::shared_ptr<Simulation::GameWorld> world;
    if (worlds.GetSlotState(0) == GameWorldManager::SlotState::Saved) {
        for (const auto& info : worlds.SavedGames) {
            // LoadState leaves the loaded game in the manager, and the local pointer takes a share
            // of it. If no entry loads, world stays null and a new game is made below, which is
            // then saved to slot 0.
            if (info.SaveGameId == 0 && worlds.LoadState(info)) {
                world = worlds.GameWorld;
            }
        }
    }
    if (!world) {
        world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->Name = "Bramble";
    }
    PrepareWorld(*world, settings.Rodent);
    // The world is placed in the manager for the save and taken out again afterwards, so that the
    // run starts from what was written to the slot and not from this object.
    worlds.GameWorld = world;
    const bool saved = worlds.SaveState();
    worlds.GameWorld.reset();
    return saved;
}

// From the main menu (or the loading scene's start) to the resumed slot 0, as a player would.
bool ResumeSlot(Testing::Harness& game) {
    // The start button is pressed only when the loading scene is showing; from the main menu this
    // step is passed over.
    if (SceneName() == "LoadingScene" && !Driver::ClickNamed(game, "StartButton")) {
        return false;
    }
    if (!Driver::WaitForScene(game, "MainMenuScene")) {
        return false;
    }
    game.Click({-600, 300}); // ends the menu's intro
    if (!Driver::ClickNamed(game, "Play") || !Driver::WaitForScene(game, "SelectSaveGameScene")) {
        return false;
    }
    // True means that both clicks landed, not that the game's scene is up. The caller's loop sees
    // the scene change when it comes.
    return Driver::ClickNamed(game, "Slot0") && Driver::ClickNamed(game, "Choose");
}

// The tutorial pages and the achievement pop-ups wait for the player, who goes on with a click on the
// one on top.
void PressPagesLeftToThePlayer(Testing::Harness& game) {
    const auto& open = Managers::OverlayManager::Instance().OpenPanelsOrder;
    if (open.empty()) {
        return;
    }
    auto& runtime = Engine::Runtime::Instance();
    const Engine::Button* button = nullptr;
    // The last panel in the order is the one on top, and only that one is considered. If it is
    // neither an announcement nor the tutorial's panel, button stays null and nothing is clicked.
    if (GameObjects::AchievementPanelGameObject::IsShownAnnouncement(open.back())) {
        if (const auto* popup = open.back()->GetNode().Get<GameObjects::AchievementPanelGameObject>()) {
            button = popup->CloseButton;
        }
    } else if (const auto* tutorial = runtime.FindObjectOfType<GameObjects::TutorialPanelGameObject>();
               tutorial != nullptr && tutorial->TutorialPanel == open.back()) {
        button = tutorial->NextButton;
    }
    // An inactive button is left alone; the next call, half a second of play later, tries again.
    if (button != nullptr && button->GetNode().IsActive()) {
        game.Click(Driver::CentreOf(button->GetNode()));
    }
}

// What stays the same while the game stands still: the scene, the hero's place and every enemy's health.
std::vector<double> StillLife() {
    std::vector<double> state;
    const Engine::Scene* scene = Engine::Runtime::Instance().Current();
    // The scene's address stands in for its identity, so a switch of scene counts as a change even
    // if every number after it is equal.
    state.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(scene)));
    const Simulation::GameWorld* world = World();
    if (world == nullptr || world->Hero == nullptr) {
        return state;
    }
    const Simulation::Hero& hero = *world->Hero;
    state.insert(state.end(), {hero.TransformedPosition, hero.WorldX, hero.WorldY,
                               static_cast<double>(hero.CellX), static_cast<double>(hero.CellY)});
    if (hero.CurrentQuest) {
        for (const auto& enemy : hero.CurrentQuest->AllEnemies) {
            // An empty place in the list is recorded as -1, which keeps it apart from an enemy at
            // 0 health and keeps the later entries in position.
            state.push_back(enemy ? enemy->Health : -1);
        }
    }
    return state;
}

// Writes down what a stalled run was doing, down to the panels still open, since a panel waiting
// for a click is one way for play to stop.
void DescribeStall() {
    std::cerr << "soak: stall in " << SceneName();
    if (const Simulation::GameWorld* world = World(); world != nullptr && world->Hero != nullptr) {
        const Simulation::Hero& hero = *world->Hero;
        std::cerr << ", hero state " << static_cast<int>(hero.State) << " at cell " << hero.CellX << ","
                  << hero.CellY << " position " << hero.TransformedPosition
                  << (world->IsPaused ? ", world paused" : "") << ", level " << hero.Level;
    }
    for (const Engine::Image* panel : Managers::OverlayManager::Instance().OpenPanelsOrder) {
        std::cerr << ", open: " << (panel == nullptr ? std::string("?") : panel->GetNode().Name());
    }
    std::cerr << "\n";
}

} // namespace

// The match is exact, including upper and lower case. If nothing matches, the result is false and
// rodent keeps its earlier value.
bool ParseRodent(std::string_view name, Simulation::RodentType& rodent) {
    for (const auto type : EnumValues<Simulation::RodentType>()) {
        if (EnumName(type) == name) {
            rodent = type;
            return true;
        }
    }
    return false;
}

std::string ToJson(const SoakResult& result) {
    std::ostringstream out;
    // Six significant digits hold for the two fractional values, which are first rounded to
    // tenths: 12.34 becomes 12.3. Whole numbers are printed in full regardless.
    out.precision(6);
    out << "{\"quests_won\":" << result.QuestsWon << ",\"deaths\":" << result.Deaths
        << ",\"level\":" << result.Level << ",\"army_rank\":" << result.ArmyRank
        << ",\"errors\":" << result.Errors << ",\"stalls\":" << result.Stalls
        << ",\"speed\":" << std::round(result.Speed * 10) / 10
        << ",\"peak_mib\":" << std::round(result.PeakMib * 10) / 10 << "}";
    return out.str();
}

// Reports failures through the result and stderr. A run ends at the target time, when no vices are
// left, or at the first stall.
SoakResult Run(const SoakSettings& settings) {
    SoakResult result;
    Testing::Harness game({.Seed = settings.Seed, .DataDirectory = settings.DataDirectory});
    // The order matters, as each step needs the one before and the first failure skips the rest.
    // After a failure the loop does not run, but the closing part still fills in the result.
    if (game.StartFailure() || !Driver::Boot(game) || !PrepareSlot(settings) || !ResumeSlot(game)) {
        std::cerr << "soak: the game did not start"
                  << (game.StartFailure() ? ": " + *game.StartFailure() : std::string()) << "\n";
        result.StartFailed = true;
    }

    const auto started = std::chrono::steady_clock::now();
    const long long first = Frame();
    // Sixty minutes make 60 * 60 * 60 = 216000 frames.
    const auto target = static_cast<long long>(settings.Minutes * 60 * FramesPerSecond);
    const auto reloadEvery = static_cast<long long>(settings.MinutesBetweenReloads * 60 * FramesPerSecond);
    const auto hour = static_cast<long long>(3600 * FramesPerSecond);
    long long lastReload = first;
    long long nextReport = first + hour;
    // Errors logged before this point are the baseline and do not count towards the result.
    std::size_t errorsSeen = ErrorLog::Instance().Count();
    std::string scene = SceneName();
    long long sceneSince = first;
    // Starting a full waiting time in the past lets the first press go ahead without delay.
    long long pressedAt = -RepressFrames;
    std::vector<double> still = StillLife();
    long long stillSince = first;

    while (!result.StartFailed && Frame() - first < target) {
        game.Step();

        // Scene changes: a quest won or a life lost.
        if (const std::string now = SceneName(); now != scene) {
            // The result of a fight is read from where it leads. Leaving combat for another scene,
            // such as the main menu, counts as neither a win nor a death.
            if (scene == "CombatScene" && (now == "QuestSelectScene" || now == "NoMoreVicesScene")) {
                ++result.QuestsWon;
            } else if (scene == "CombatScene" && now == "ReincarnationScene") {
                ++result.Deaths;
            }
            scene = now;
            sceneSince = Frame();
            pressedAt = -RepressFrames;
        }
        if (scene == "NoMoreVicesScene") {
            std::cerr << "soak: every vice is overcome\n";
            break;
        }

        // What the auto-player leaves to the player.
        if ((Frame() - first) % 30 == 0 && !GameObjects::BaseGameObject::IsAnySceneSwitching()) {
            PressPagesLeftToThePlayer(game);
        }
        // A scene gets just over a second to settle before its first press. If the press has no
        // effect, the same scene is tried again after 300 frames.
        if (Frame() - pressedAt >= RepressFrames && Frame() - sceneSince > 60 &&
            !GameObjects::BaseGameObject::IsAnySceneSwitching()) {
            if (scene == "ChooseChallengesScene") {
                Driver::ClickNamed(game, "Random");
                pressedAt = Frame();
            } else if (scene == "FirstStoryScene") {
                Driver::ClickNamed(game, "Continue");
                pressedAt = Frame();
            } else if (scene == "MainMenuScene" || scene == "SelectSaveGameScene") {
                // Loading the main menu afresh gives ResumeSlot a known starting point, whichever
                // of the two menus play had stopped in.
                Engine::Runtime::Instance().LoadSceneNow("MainMenuScene");
                ResumeSlot(game);
                pressedAt = Frame();
            }
        }

        // Now and then: save, leave for the main menu and resume the slot from its files.
        if (Frame() - lastReload >= reloadEvery && (scene == "CombatScene" || scene == "QuestSelectScene") &&
            World() != nullptr && !World()->IsPaused && !GameObjects::BaseGameObject::IsAnySceneSwitching()) {
            auto& worlds = GameWorldManager::Instance();
            if (!worlds.SaveState()) {
                std::cerr << "soak: saving failed\n";
            }
            Engine::Runtime::Instance().LoadSceneNow("MainMenuScene");
            // The world is released only after the scene playing it has been replaced. With the
            // manager empty, the game has to come back through the slot.
            worlds.GameWorld.reset();
            if (!ResumeSlot(game)) {
                std::cerr << "soak: resuming the slot failed\n";
                ++result.Errors;
            }
            lastReload = Frame();
            // Taking over the new scene here keeps the jump out of the scene-change check, so a
            // reload is not mistaken for a win or a death.
            scene = SceneName();
            sceneSince = Frame();
        }

        // Errors, as they come.
        if (const std::size_t count = ErrorLog::Instance().Count(); count > errorsSeen) {
            const auto entries = ErrorLog::Instance().Entries();
            // Prints only the entries added since the last look; errorsSeen then moves up, so none
            // is reported or counted twice.
            for (std::size_t i = errorsSeen; i < entries.size(); ++i) {
                std::cerr << "soak: error at game second " << (Frame() - first) / FramesPerSecond << ": "
                          << entries[i] << "\n";
            }
            result.Errors += static_cast<int>(count - errorsSeen);
            errorsSeen = count;
        }

        // Stalls: two minutes in which nothing that matters changes.
        if (std::vector<double> now = StillLife(); now != still) {
            still = std::move(now);
            stillSince = Frame();
        } else if (Frame() - stillSince >= StallFrames) {
            DescribeStall();
            ++result.Stalls;
            break;
        }

        if (Frame() >= nextReport) {
            nextReport += hour;
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Resident memory and the heap in use are printed side by side: if the first grows
            // while the second holds steady, the growth is not in live allocations. Speed is game
            // seconds per real second, so an hour played in 60 seconds reads 60.
            std::cerr << "soak: game hour " << (Frame() - first) / hour << ", rss " << ProcessMib("VmRSS:")
                      << " MiB, heap in use " << static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0)
                      << " MiB, quests " << result.QuestsWon << ", deaths " << result.Deaths << ", speed "
                      << static_cast<double>(Frame() - first) / FramesPerSecond / wall << "\n";
        }
    }

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.Speed = wall > 0 ? static_cast<double>(Frame() - first) / FramesPerSecond / wall : 0;
    // The world may be absent, for instance after a failed start or in the menus; level and rank
    // then keep their defaults.
    if (const Simulation::GameWorld* world = World(); world != nullptr && world->Hero != nullptr) {
        result.Level = world->Hero->Level;
        result.ArmyRank = world->Hero->ArmyRank;
    }
    auto& worlds = GameWorldManager::Instance();
    if (World() != nullptr && !worlds.SaveState()) {
        std::cerr << "soak: the last save failed\n";
        ++result.Errors;
    }
    // Background work can still log errors, so it is waited for before the final count is taken.
    GameObjects::BackgroundWork::WaitForAll();
    if (const std::size_t count = ErrorLog::Instance().Count(); count > errorsSeen) {
        result.Errors += static_cast<int>(count - errorsSeen);
    }
    // The kernel's high-water mark is read last, so the peak includes the closing save and the
    // background work.
    result.PeakMib = ProcessMib("VmHWM:");
    return result;
}

} // namespace Brindlemoor::Soak
