/*
 * Turns the program's folder into a fixed list of candidate paths and probes them in order, the
 * build tree's first.
 */
#include "engine/assets/AssetFolder.h"

namespace Brindlemoor::Engine {

std::vector<std::filesystem::path> AssetFolderCandidates(const std::filesystem::path& programDirectory) {
    return {(programDirectory / ".." / ".." / "assets").lexically_normal(),
            (programDirectory / ".." / "share" / "brindlemoor" / "assets").lexically_normal()};
}

std::optional<std::filesystem::path> FindAssetFolder(const std::filesystem::path& programDirectory) {
    for (const auto& candidate : AssetFolderCandidates(programDirectory)) {
        // The error-code overload makes a missing or unreadable candidate count as no folder
        // instead of throwing.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace Brindlemoor::Engine
