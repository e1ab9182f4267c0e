#pragma once
// The sound table: every sound effect of the game by category and title, built in code. Views ask for
// sounds by key only; the table turns a key into a file under "Sounds/". Music is not in it.
//
//     auto file = SoundManager::Instance().GetSoundFile(SoundCategory::UI, "Lightning");
//     if (file) { ... file->Filename ... }   // one of the five strikes, drawn at random

#include "shell/audio/SoundFile.h"
#include "support/FrameTasks.h"
#include "support/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Managers {

class SoundManager : public Singleton<SoundManager> {
public:
    using SoundList = std::vector<std::shared_ptr<const SoundFile>>;
    using TitleMap = std::map<std::string, SoundList, std::less<>>;
    using SoundFileMap = std::map<SoundCategory, TitleMap>;

    // The table reads no resource: loading does nothing, and Initialize needs no load before it.
    void LoadResources() {}
    FrameTask LoadResourcesAsync();

    // Builds the table and replaces SoundFiles by it. Called once, by the start-up worker.
    void Initialize();

    // One file of the key: the only one, the one at `index`, or a random one when no index is given.
    // None for a key that is not in the table. A bad index, or a look-up before Initialize, is reported
    // under "SoundManager.GetSoundFile" and gives none; the look-up never throws.
    [[nodiscard]] std::shared_ptr<const SoundFile>
    GetSoundFile(SoundCategory category, std::string_view title,
                 std::optional<int> index = std::nullopt) const;

    // Unset until Initialize; afterwards only read. Each key's files keep the table's order.
    std::optional<SoundFileMap> SoundFiles;

    // Every row of the table, in table order.
    [[nodiscard]] static std::vector<SoundFile> CreateSoundTable();
};

} // namespace Brindlemoor::Managers
