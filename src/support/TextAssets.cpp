/*
 * Turns an asset path into a file under a shared root folder and reads its text. LoadText goes
 * through Resolve, which checks the path and then probes the file system for each extension. The
 * root is guarded by a mutex and should be set before the first load, since an empty root makes
 * paths relative to the working directory.
 */
#include "support/TextAssets.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace Brindlemoor::TextAssets {

namespace {
std::mutex RootLock;
// The reference may be used only while RootLock is held; Root() therefore hands out a copy.
std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}
} // namespace

void SetRoot(const std::filesystem::path& root) {
    std::lock_guard guard(RootLock);
    RootPath() = root;
}

std::filesystem::path Root() {
    std::lock_guard guard(RootLock);
    return RootPath();
}

bool IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    while (true) {
        const auto end = path.find('/');
        const auto part = path.substr(0, end);
        // "Data/x" passes, while "Data//x" and "Data/" fail on an empty part.
        if (part.empty() || part == "." || part == ".." || part.find(':') != std::string_view::npos) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(end + 1);
    }
}

std::optional<std::filesystem::path> Resolve(std::string_view path,
                                             std::initializer_list<std::string_view> extensions) {
    if (!IsSafeAssetPath(path)) {
        return std::nullopt;
    }
    const auto base = Root() / std::filesystem::path(std::string(path));
    for (const auto extension : extensions) {
        auto candidate = base;
        // Appends to the file name without a separator, so "Data/x" becomes "Data/x.json".
        candidate += std::string(extension);
        // With an error code, a file that cannot be examined counts as absent instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    const auto file = Resolve(path, {".json", ".txt", ""});
    if (!file) {
        return std::nullopt;
    }
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file yields an empty string, not nullopt.
    text << stream.rdbuf();
    return std::move(text).str();
}

} // namespace Brindlemoor::TextAssets
