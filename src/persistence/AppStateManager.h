#pragma once
// The settings shared by all save games, in "appstate/appstate.txt" under the data directory. A file
// that cannot be read is moved aside, never overwritten, so what it held can still be recovered.

#include "persistence/FileSystem.h"
#include "simulation/state/AppState.h"
#include "support/Events.h"
#include "support/Singleton.h"

#include <filesystem>
#include <memory>

namespace Brindlemoor::Managers {

class AppStateManager : public Singleton<AppStateManager> {
public:
    // Always a usable state, the defaults until Initialize has read or made one. Its object never
    // changes, so worlds may keep pointing at it.
    Simulation::AppState AppState;
    std::filesystem::path BasePath;

    void Initialize(const std::filesystem::path& basePath);
    void CreateOrLoadNewState();
    [[nodiscard]] Simulation::AppState CreateNewAppState();
    // No state when the file cannot be read.
    [[nodiscard]] std::unique_ptr<Simulation::AppState> LoadState();
    // False when the file was not written.
    bool DoSave();
    bool SaveState() { return DoSave(); }

    [[nodiscard]] std::filesystem::path StatePath() const;

    // Re-applies the screen mode that VideoOptions.IsFullScreen holds. The settings know no screen: the
    // shell listens to ScreenResolutionRequested and sets the window.
    void SetScreenResolution(bool transitionFromFullScreen) {
        ScreenResolutionRequested(transitionFromFullScreen);
    }
    Event<bool> ScreenResolutionRequested;

    // Tests put a file system here that fails on purpose.
    void UseFileSystem(Persistence::FileSystem& files) { Files = &files; }

private:
    Persistence::FileSystem* Files = &Persistence::DiskFileSystem();
    // Set when an unreadable file could not be moved aside: it is then not overwritten either.
    bool KeepFileAsItIs = false;

    void MoveAside(const std::filesystem::path& path);
};

} // namespace Brindlemoor::Managers
