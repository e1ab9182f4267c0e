#pragma once
// Text assets by asset path ("Data/questavailabilities"), read from the baked asset folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Brindlemoor::TextAssets {

// The baked asset folder; the platform sets it at start-up, the harness for tests.
void SetRoot(const std::filesystem::path& root);
[[nodiscard]] std::filesystem::path Root();

// An asset path is relative, uses '/', and has no empty, "." or ".." component.
[[nodiscard]] bool IsSafeAssetPath(std::string_view path);

// The file for an asset path, trying the extensions in order ("" means the path as it is); none when
// the path is unsafe or no file exists.
[[nodiscard]] std::optional<std::filesystem::path>
Resolve(std::string_view path, std::initializer_list<std::string_view> extensions);

// A data text: "Data/x" is read from Data/x.json, Data/x.txt or Data/x.
[[nodiscard]] std::optional<std::string> LoadText(std::string_view path);

} // namespace Brindlemoor::TextAssets
