#pragma once
// Finding the baked asset folder from where the program lies: in the build tree the programs are in
// build/PRESET/bin and the assets in build/assets; an installed game keeps them in
// share/brindlemoor/assets beside its bin folder.

#include <filesystem>
#include <optional>
#include <vector>

namespace Brindlemoor::Engine {

// The places looked at, in order, for a program in `programDirectory`.
[[nodiscard]] std::vector<std::filesystem::path>
AssetFolderCandidates(const std::filesystem::path& programDirectory);
// The first candidate that is a folder; none when there is none.
[[nodiscard]] std::optional<std::filesystem::path>
FindAssetFolder(const std::filesystem::path& programDirectory);

} // namespace Brindlemoor::Engine
