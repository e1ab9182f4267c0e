/*
 * Groups the rows of CreateSoundTable by category and title and answers look-ups from that map.
 * Initialize must run first, and a draw among several variants also needs the random source of
 * RandomManager.
 */
#include "shell/audio/SoundManager.h"

#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"

#include <stdexcept>

namespace Brindlemoor::Managers {

FrameTask SoundManager::LoadResourcesAsync() {
    co_await NextFrame{};
}

void SoundManager::Initialize() {
    SoundFileMap files;
    // Taken by a non-const reference, because each row is moved into the map once its category and
    // title have been read.
    for (SoundFile& row : CreateSoundTable()) {
        auto& titles = files[row.Category];
        auto found = titles.find(row.Title);
        if (found == titles.end()) {
            found = titles.emplace(row.Title, SoundList{}).first;
        }
        found->second.push_back(std::make_shared<const SoundFile>(std::move(row)));
    }
    // Assigned last, so an exception while building leaves SoundFiles as it was.
    SoundFiles = std::move(files);
}

std::shared_ptr<const SoundFile> SoundManager::GetSoundFile(SoundCategory category, std::string_view title,
                                                            std::optional<int> index) const {
    try {
        if (!SoundFiles) {
            throw std::logic_error("the sound table is not built yet");
        }
        const auto titles = SoundFiles->find(category);
        if (titles == SoundFiles->end()) {
            return nullptr;
        }
        const auto list = titles->second.find(title);
        if (list == titles->second.end() || list->second.empty()) {
            return nullptr;
        }
        const SoundList& files = list->second;
        // A key with one file ignores the index: index 3 still gives that file, and no random
        // number is drawn.
        if (files.size() == 1) {
            return files.front();
        }
        const int count = static_cast<int>(files.size());
        int chosen = 0;
        if (index) {
            chosen = *index;
        } else {
            auto& random = RandomManager::Instance().RND;
            if (!random) {
                throw std::logic_error("the random source is not initialised");
            }
            chosen = random->Next(0, count);
        }
        // With five files only 0 to 4 pass; the signed count lets a negative index be caught here
        // too.
        if (chosen < 0 || chosen >= count) {
            throw std::out_of_range("sound " + std::string(title) + " has no variant " +
                                    std::to_string(chosen));
        }
        return files[static_cast<std::size_t>(chosen)];
    } catch (const std::exception& failure) {
        ExceptionManager::HandleException("SoundManager.GetSoundFile", failure);
        return nullptr;
    }
}

} // namespace Brindlemoor::Managers
