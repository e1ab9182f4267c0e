/*
 * Loads, creates and saves the shared settings as encrypted text. Initialize fixes the directory,
 * loads or makes a state and writes it back at once; later saves go through DoSave. Failures are
 * caught by ReportFailures and come back as false or a null state.
 */
#include "persistence/AppStateManager.h"

#include "persistence/SaveText.h"
#include "persistence/SavedRecords.h"
#include "rules/AchievementManager.h"
#include "support/ErrorLog.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace Brindlemoor::Managers {

std::filesystem::path AppStateManager::StatePath() const {
    return BasePath / "appstate" / "appstate.txt";
}

void AppStateManager::Initialize(const std::filesystem::path& basePath) {
    BasePath = basePath;
    // A refusal left from an earlier directory must not block saving in this one.
    KeepFileAsItIs = false;
    ReportFailures("AppStateManager.Initialize", [this] {
        Files->CreateDirectories(BasePath / "appstate");
        CreateOrLoadNewState();
        // Has to follow the loading, which assigns AppState anew.
        AchievementManager::Instance().SetAchievementList(AppState.Achievements);
        if (!DoSave()) {
            throw std::runtime_error("The settings were not saved.");
        }
    });
}

void AppStateManager::CreateOrLoadNewState() {
    ReportFailures("AppStateManager.CreateOrLoadNewState", [this] {
        std::unique_ptr<Simulation::AppState> loaded;
        // A missing file simply leads to defaults; one that exists but gives no state is moved
        // aside first.
        if (Files->Exists(StatePath())) {
            loaded = LoadState();
            if (loaded == nullptr) {
                MoveAside(StatePath());
            }
        }
        AppState = loaded != nullptr ? std::move(*loaded) : CreateNewAppState();
    });
}

Simulation::AppState AppStateManager::CreateNewAppState() {
    Simulation::AppState state;
    state.Achievements.clear();
    AchievementManager::Instance().UpdateAchievementList(state.Achievements);
    return state;
}

std::unique_ptr<Simulation::AppState> AppStateManager::LoadState() {
    std::unique_ptr<Simulation::AppState> state;
    ReportFailures("AppStateManager.LoadState", [&] {
        // If reading, decrypting or parsing throws, the assignment never happens and the state
        // stays null.
        state = Persistence::ReadAppState(Extensions::DecryptString(Files->ReadAll(StatePath())));
    });
    if (state != nullptr) {
        AchievementManager::Instance().UpdateAchievementList(state->Achievements);
    }
    return state;
}

bool AppStateManager::DoSave() {
    return ReportFailures("AppStateManager.DoSave", [this] {
        if (KeepFileAsItIs) {
            throw std::runtime_error(
                "The unreadable settings file could not be moved aside; it is kept as it is.");
        }
        const auto previousTime = AppState.SavedTime;
        // Set before writing, as the time is part of what is written. A failed write puts the old
        // time back, then rethrows so that DoSave returns false.
        AppState.SavedTime = std::chrono::system_clock::now();
        try {
            Persistence::ReplaceFile(*Files, StatePath(),
                                     Extensions::EncryptString(Persistence::WriteAppState(AppState)));
        } catch (...) {
            AppState.SavedTime = previousTime;
            throw;
        }
    });
}

void AppStateManager::MoveAside(const std::filesystem::path& path) {
    const bool moved = ReportFailures("AppStateManager.CreateOrLoadNewState", [&] {
        // Takes the first free number: with damaged1 and damaged2 present, the file becomes
        // damaged3. After 999 it gives up.
        for (int number = 1; number < 1000; ++number) {
            std::filesystem::path aside =
                path.parent_path() / ("appstate.damaged" + std::to_string(number) + ".txt");
            if (!Files->Exists(aside)) {
                Files->Rename(path, aside);
                Files->SyncDirectory(path.parent_path());
                return;
            }
        }
        throw std::runtime_error("There is no free name to move the unreadable settings aside.");
    });
    // From here on DoSave refuses to write if the move failed.
    KeepFileAsItIs = !moved;
}

} // namespace Brindlemoor::Managers
