#pragma once
// One bake: finds the sources, lets the modules plan, bakes the jobs whose inputs changed on a pool
// of threads, removes the outputs of removed sources and keeps the manifest in the output folder.

#include "bake/Module.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Bake {

inline constexpr int BakerVersion = 1;
inline constexpr std::string_view ManifestName = ".bake-manifest.json";

struct BakeOptions {
    std::filesystem::path SourceDir;
    std::filesystem::path OutDir;
    Settings Options;
    // 0: one thread a core.
    unsigned Threads = 0;
    // Bake every job even when nothing changed.
    bool Force = false;
    // Receives each progress, warning and failure line; none: quiet.
    std::function<void(const std::string&)> Print;
};

struct BakeResult {
    // "module key" of each job baked, in the order they finished.
    std::vector<std::string> Baked;
    std::size_t Unchanged = 0;
    // Output files removed because their sources are gone.
    std::vector<std::string> Removed;
    // Source files that no module claims.
    std::vector<std::string> Unclaimed;
    // Each fault, as "FILE:LINE: reason".
    std::vector<std::string> Failures;
    double Seconds = 0;
    [[nodiscard]] bool Succeeded() const { return Failures.empty(); }
};

// Runs a bake with the given modules (StandardModules() for the game's).
[[nodiscard]] BakeResult RunBake(const BakeOptions& options, std::vector<std::unique_ptr<Module>> modules);

} // namespace Brindlemoor::Bake
