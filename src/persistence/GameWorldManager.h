#pragma once
// The save game being played and the three save slots: each slot N has its world in
// "savedgames/savegameN.txt" and its summary in "savedgames/saveinfoN.txt" under the data directory.
// The slot of a file is the number in its name, whatever the file says inside.

#include "persistence/FileSystem.h"
#include "simulation/state/SaveGameInfo.h"
#include "support/Singleton.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {
class GameWorld;
}

namespace Brindlemoor::Managers {

class GameWorldManager : public Singleton<GameWorldManager> {
public:
    static constexpr int MAX_SAVED_GAMES = 3;

    enum class SlotState {
        Empty,
        Saved,
        // Neither the summary nor the world can be read; the files stay until the player deletes the slot,
        // and no save goes over them.
        Damaged,
    };

    // The world of the current save game; unset until a game is loaded or created.
    std::shared_ptr<Simulation::GameWorld> GameWorld;
    std::filesystem::path BasePath;
    // The slot chosen in the slot scene, 0 to 2.
    int CurrentSaveSlot = 0;
    // The hardcore choice made for an empty slot.
    bool IsHardcore = false;
    // From quest positions to scene positions.
    float QuestToWorldFactor = 0.89F;
    // The summaries of the slots that have one, in slot order.
    std::vector<Simulation::SaveGameInfo> SavedGames;
    std::atomic<bool> IsSaving = false;

    // Starts afresh with this data directory: no world, the summaries read again.
    void Initialize(const std::filesystem::path& basePath);
    void LoadSavedGames();
    // Saves the current world and re-reads the summaries; false when it did not save (another save was
    // under way, there was nothing to save, or it failed).
    bool SaveState();
    // Writes the two files of the current world; false when nothing was written or writing failed.
    bool DoSave();
    // Makes the world of the summary's slot current; false, with nothing changed, when it cannot.
    bool LoadState(const Simulation::SaveGameInfo& saveGameInfo);
    // Deletes both files of CurrentSaveSlot and drops its world if it is the current one. Failures pass
    // to the caller.
    void DeleteSaveGame();

    // A world that is shown but never saved, such as the credits' demonstration; the world it displaces
    // comes back when it is dropped.
    void ShowUnsavedWorld(std::shared_ptr<Simulation::GameWorld> world);
    void DropUnsavedWorld();
    [[nodiscard]] bool IsShowingUnsavedWorld() const { return ShowingUnsaved; }

    [[nodiscard]] SlotState GetSlotState(int slot) const;

    [[nodiscard]] std::filesystem::path SaveGamePath(int slot) const;
    [[nodiscard]] std::filesystem::path SaveInfoPath(int slot) const;

    // Tests put a file system here that fails on purpose.
    void UseFileSystem(Persistence::FileSystem& files) { Files = &files; }

private:
    Persistence::FileSystem* Files = &Persistence::DiskFileSystem();
    std::array<SlotState, MAX_SAVED_GAMES> Slots{};
    bool ShowingUnsaved = false;
    std::shared_ptr<Simulation::GameWorld> Displaced;

    std::shared_ptr<Simulation::GameWorld> ReadWorld(int slot);
    void WriteWorld(Simulation::GameWorld& world);
};

} // namespace Brindlemoor::Managers
