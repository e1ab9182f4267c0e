#pragma once
// The interface of a baking step. A module claims source files, plans jobs from them (each job with
// its inputs and outputs), and bakes one job at a time, possibly on several threads at once. The
// baker decides which jobs need baking, writes their outputs safely and keeps the manifest.

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Bake {

// A fault in a source: reported as "FILE:LINE: reason" (without the line when it is 0).
class BakeError : public std::runtime_error {
public:
    BakeError(std::string file, int line, std::string reason);
    std::string File;
    int Line = 0;
    std::string Reason;
};

// Options of one bake that change what is baked.
struct Settings {
    // Pixels per SVG user unit for every picture (2 for hi-dpi).
    double Scale = 1.0;
};

struct Job {
    // Unique among one module's jobs; usually the main source's path relative to the source folder.
    std::string Key;
    // Files whose contents the outputs depend on: relative to the source folder, or absolute for
    // files from the system (fonts, the sound font).
    std::vector<std::filesystem::path> Inputs;
    // Asset files written by the job, relative to the output folder, with '/' separators.
    std::vector<std::string> Outputs;
    // Anything else the outputs depend on (a body plan, an option); a change re-bakes the job.
    std::string Recipe;
};

// What a module may use while planning.
class PlanContext {
public:
    virtual ~PlanContext() = default;
    [[nodiscard]] virtual const std::filesystem::path& SourceDir() const = 0;
    [[nodiscard]] virtual const Settings& Options() const = 0;
    // Every source file, relative to the source folder, sorted.
    [[nodiscard]] virtual std::span<const std::string> AllSources() const = 0;
    // The name to show for a source in messages: the source folder as given, then the path.
    [[nodiscard]] virtual std::string DisplayPath(std::string_view relative) const = 0;
    // Records a fault in a source and goes on planning; the bake fails at the end.
    virtual void Fail(const BakeError& error) = 0;
};

// What a job may use while baking. Outputs are written under temporary names and moved into place
// only when the whole job has succeeded.
class JobContext {
public:
    virtual ~JobContext() = default;
    [[nodiscard]] virtual const std::filesystem::path& SourceDir() const = 0;
    [[nodiscard]] virtual const Settings& Options() const = 0;
    [[nodiscard]] virtual std::string DisplayPath(std::string_view relative) const = 0;
    // Writes one of the job's declared outputs.
    virtual void Write(std::string_view output, std::string_view bytes) = 0;
    // A scratch folder of this job's own, removed when the job ends.
    [[nodiscard]] virtual std::filesystem::path ScratchDir() = 0;
};

class Module {
public:
    virtual ~Module() = default;
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // Raise it whenever the module's outputs change for the same inputs: every job re-bakes.
    [[nodiscard]] virtual int Version() const = 0;
    // Whether this module reads the source file (relative to the source folder, '/' separators).
    [[nodiscard]] virtual bool Claims(std::string_view relative) const = 0;
    // The jobs for the claimed files (sorted). Faults go to `context.Fail` or are thrown.
    [[nodiscard]] virtual std::vector<Job> Plan(PlanContext& context,
                                                std::span<const std::string> claimed) = 0;
    // Bakes one job, writing every one of its outputs; a fault is thrown as a BakeError.
    virtual void Bake(const Job& job, JobContext& context) const = 0;
    // A rough relative cost of one job: the costliest start first, so that no long job runs alone at the end.
    [[nodiscard]] virtual double Cost(const Job&) const { return 1; }
};

// The modules of a standard bake, in the order they claim files (Modules.cpp lists them).
[[nodiscard]] std::vector<std::unique_ptr<Module>> StandardModules();

// Reads a whole file; a missing or unreadable file is a BakeError naming `display`.
[[nodiscard]] std::string ReadFile(const std::filesystem::path& path, const std::string& display);

// 1-based line of a byte offset in a text.
[[nodiscard]] int LineOf(std::string_view text, std::size_t offset);

} // namespace Brindlemoor::Bake
