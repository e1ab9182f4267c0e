/*
 * Holds the world being played and keeps a picture of the save slots that follows the disk.
 * LoadSavedGames scans the files into Slots and SavedGames, and it runs again after each save and
 * deletion so that both match what is really there. A save goes from SaveState through DoSave to
 * WriteWorld, which relies on the slot states of the last scan; a load builds its world apart and
 * swaps it in when it is complete. While an unsaved world is shown, the player's own world waits
 * in Displaced.
 */
#include "persistence/GameWorldManager.h"

#include "persistence/AppStateManager.h"
#include "persistence/SaveText.h"
#include "persistence/SavedRecords.h"
#include "rules/AchievementManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/ErrorLog.h"

#include <stdexcept>
#include <string>

namespace Brindlemoor::Managers {
namespace {

bool IsSlot(int slot) {
    return slot >= 0 && slot < GameWorldManager::MAX_SAVED_GAMES;
}

// Needs a world with a hero. In WriteWorld this holds because WriteGameWorld runs first and throws
// when the hero is missing.
Simulation::SaveGameInfo SummaryOf(const Simulation::GameWorld& world) {
    return {.CharactarName = world.Hero->Name,
            .Level = world.Hero->Level,
            .SaveGameId = world.SaveGameId,
            .IsHardcore = world.IsHardcore,
            .RodentType = world.Hero->RodentType};
}

} // namespace

std::filesystem::path GameWorldManager::SaveGamePath(int slot) const {
    return BasePath / "savedgames" / ("savegame" + std::to_string(slot) + ".txt");
}

std::filesystem::path GameWorldManager::SaveInfoPath(int slot) const {
    return BasePath / "savedgames" / ("saveinfo" + std::to_string(slot) + ".txt");
}

void GameWorldManager::Initialize(const std::filesystem::path& basePath) {
    BasePath = basePath;
    QuestToWorldFactor = 0.89F;
    GameWorld.reset();
    Displaced.reset();
    ShowingUnsaved = false;
    SavedGames.clear();
    Slots.fill(SlotState::Empty);
    ReportFailures("GameWorldManager.Initialize", [this] {
        Files->CreateDirectories(BasePath / "savedgames");
        LoadSavedGames();
    });
}

void GameWorldManager::LoadSavedGames() {
    std::vector<Simulation::SaveGameInfo> summaries;
    for (int slot = 0; slot < MAX_SAVED_GAMES; ++slot) {
        Slots.at(static_cast<std::size_t>(slot)) = SlotState::Empty;
        bool hasSummary = false;
        bool hasWorld = false;
        const bool looked = ReportFailures("GameWorldManager.LoadSavedGames", [&] {
            hasSummary = Files->Exists(SaveInfoPath(slot));
            hasWorld = Files->Exists(SaveGamePath(slot));
        });
        if (!looked) {
            // What could not be looked at may still hold a game, so the slot counts as Damaged and
            // WriteWorld will not write over it.
            Slots.at(static_cast<std::size_t>(slot)) = SlotState::Damaged;
            continue;
        }
        if (!hasSummary && !hasWorld) {
            continue;
        }
        Simulation::SaveGameInfo summary;
        // A readable summary is enough to list the slot; the world file is opened only when the
        // summary is missing or cannot be read.
        bool read = hasSummary && ReportFailures("GameWorldManager.LoadSavedGames", [&] {
                        summary = Persistence::ReadSaveGameInfo(
                            Extensions::DecryptString(Files->ReadAll(SaveInfoPath(slot))));
                    });
        if (!read && hasWorld) {
            // The summary is only a copy of what the world says: rebuild it from the world.
            read = ReportFailures("GameWorldManager.LoadSavedGames", [&] {
                const auto world = ReadWorld(slot);
                summary = SummaryOf(*world);
                Persistence::ReplaceFile(*Files, SaveInfoPath(slot),
                                         Extensions::EncryptString(Persistence::WriteSaveGameInfo(summary)));
            });
        }
        if (!read) {
            Slots.at(static_cast<std::size_t>(slot)) = SlotState::Damaged;
            continue;
        }
        // The slot number wins over the number inside: a copy of saveinfo0.txt named saveinfo2.txt
        // is listed as slot 2.
        summary.SaveGameId = slot;
        Slots.at(static_cast<std::size_t>(slot)) = SlotState::Saved;
        summaries.push_back(std::move(summary));
    }
    SavedGames = std::move(summaries);
}

GameWorldManager::SlotState GameWorldManager::GetSlotState(int slot) const {
    // A number outside the slots also answers Empty, so a caller that means to write must check
    // the range itself, as WriteWorld does first.
    return IsSlot(slot) ? Slots.at(static_cast<std::size_t>(slot)) : SlotState::Empty;
}

bool GameWorldManager::SaveState() {
    // exchange returns the old value, so of two overlapping saves the second sees true and leaves
    // without touching the flag of the first.
    if (IsSaving.exchange(true)) {
        return false;
    }
    const bool saved = DoSave();
    LoadSavedGames();
    IsSaving = false;
    return saved;
}

bool GameWorldManager::DoSave() {
    // An own reference keeps the world alive until it is written, even if the member is pointed at
    // another world meanwhile.
    const auto world = GameWorld;
    if (world == nullptr || ShowingUnsaved) {
        return false;
    }
    return ReportFailures("GameWorldManager.DoSave", [&] { WriteWorld(*world); });
}

void GameWorldManager::WriteWorld(Simulation::GameWorld& world) {
    if (!IsSlot(world.SaveGameId)) {
        throw std::out_of_range("The world's slot " + std::to_string(world.SaveGameId) + " does not exist.");
    }
    if (GetSlotState(world.SaveGameId) == SlotState::Damaged) {
        throw std::runtime_error("Slot " + std::to_string(world.SaveGameId) +
                                 " holds files that cannot be read; they stay until the slot is deleted.");
    }
    // The time is part of the text, so it is stamped before the text is built and put back if
    // building fails. Both texts are complete before either file is touched.
    const auto previousTime = world.SavedTime;
    world.SavedTime = std::chrono::system_clock::now();
    std::string worldText;
    std::string summaryText;
    try {
        worldText = Extensions::EncryptString(Persistence::WriteGameWorld(world));
        summaryText = Extensions::EncryptString(Persistence::WriteSaveGameInfo(SummaryOf(world)));
    } catch (...) {
        world.SavedTime = previousTime;
        throw;
    }
    // The world goes first because the summary can be rebuilt from it. The other way round, a
    // first save cut short between the two would list a slot that has no world.
    Persistence::ReplaceFile(*Files, SaveGamePath(world.SaveGameId), worldText);
    Persistence::ReplaceFile(*Files, SaveInfoPath(world.SaveGameId), summaryText);
}

std::shared_ptr<Simulation::GameWorld> GameWorldManager::ReadWorld(int slot) {
    std::shared_ptr<Simulation::GameWorld> world =
        Persistence::ReadGameWorld(Extensions::DecryptString(Files->ReadAll(SaveGamePath(slot))));
    // The file's name decides its slot, so a copied file never saves over the one it came from.
    world->SaveGameId = slot;
    return world;
}

bool GameWorldManager::LoadState(const Simulation::SaveGameInfo& saveGameInfo) {
    const int slot = saveGameInfo.SaveGameId;
    return ReportFailures("GameWorldManager.LoadState", [&] {
        // Without this check a summary with slot 7 would go looking for savegame7.txt.
        if (!IsSlot(slot)) {
            throw std::out_of_range("There is no slot " + std::to_string(slot) + ".");
        }
        auto world = ReadWorld(slot);
        world->AppState = &AppStateManager::Instance().AppState;
        world->Hero->CalculateAllStats();
        // Only a world that loaded in full replaces the current one.
        GameWorld = std::move(world);
        Displaced.reset();
        ShowingUnsaved = false;
        // Achievements count over the lives of the save game being played.
        AchievementManager::Instance().UpdateAchievements(*GameWorld);
    });
}

void GameWorldManager::DeleteSaveGame() {
    const int slot = CurrentSaveSlot;
    // Removing a missing file is no failure, so a slot with just one of its files can be deleted
    // too. The scan at the end then finds it Empty.
    Files->Remove(SaveGamePath(slot));
    Files->Remove(SaveInfoPath(slot));
    // Without this the next save would write the deleted game back.
    const auto dropIfOfSlot = [slot](std::shared_ptr<Simulation::GameWorld>& world) {
        if (world != nullptr && world->SaveGameId == slot) {
            world.reset();
        }
    };
    // While an unsaved world is shown, the game that could be saved again is the one in Displaced.
    if (ShowingUnsaved) {
        dropIfOfSlot(Displaced);
    } else {
        dropIfOfSlot(GameWorld);
    }
    LoadSavedGames();
}

void GameWorldManager::ShowUnsavedWorld(std::shared_ptr<Simulation::GameWorld> world) {
    // A second unsaved world replaces the first but leaves Displaced alone, so a single drop still
    // brings back the player's game.
    if (!ShowingUnsaved) {
        Displaced = std::move(GameWorld);
    }
    GameWorld = std::move(world);
    ShowingUnsaved = true;
}

void GameWorldManager::DropUnsavedWorld() {
    // Without this return, a drop with nothing shown would move the empty Displaced over the
    // current game.
    if (!ShowingUnsaved) {
        return;
    }
    GameWorld = std::move(Displaced);
    Displaced.reset();
    ShowingUnsaved = false;
}

} // namespace Brindlemoor::Managers
