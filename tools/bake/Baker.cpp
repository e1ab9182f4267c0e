/*
 * Runs an incremental bake: it works out which jobs have changed, runs those on several threads
 * and deletes outputs that are no longer made. RunBake goes through fixed stages: list and claim
 * sources, let the modules plan jobs, drop clashing ones, hash, compare with the manifest, bake,
 * clean up and write the new manifest. Modules see a Planner while planning, and each running job
 * sees its own Worker, whose files stay temporary until Commit renames them. The manifest links
 * one run to the next by keeping a hash and the outputs for each job.
 */
#include "bake/Baker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Brindlemoor::Bake {

namespace fs = std::filesystem;

// A line of 0 or less means that no line is known: "a.txt:3: reason" against "a.txt: reason". The
// base class is initialised before the members, so the message is built before the strings are
// moved away.
BakeError::BakeError(std::string file, int line, std::string reason)
    : std::runtime_error(line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason),
      File(std::move(file)), Line(line), Reason(std::move(reason)) {}

std::string ReadFile(const fs::path& path, const std::string& display) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw BakeError(display, 0, "cannot be read");
    }
    std::ostringstream text;
    // For an empty file this sets the fail bit on `text`, which does no harm: the result is an
    // empty string.
    text << in.rdbuf();
    return std::move(text).str();
}

int LineOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

namespace {

// A 64-bit content hash; collisions only matter as a missed re-bake, so speed wins over strength.
class Hasher {
public:
    // Takes eight bytes at a time, then always mixes one closing word, even for empty input. That
    // word carries the length, so field borders count: adding "ab" and "c" differs from adding "a"
    // and "bc". The same bytes split into other calls therefore give another hash.
    void Add(std::string_view bytes) {
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word = 0;
            for (int b = 0; b < 8; ++b) {
                word |= std::uint64_t(static_cast<unsigned char>(bytes[i + b])) << (8 * b);
            }
            Mix(word);
        }
        // The leading 0x80 marks where the tail begins, so zero bytes at its front still count:
        // "ab" gives 0x806162. At most seven bytes are left, so the marker stays within the word.
        std::uint64_t rest = 0x80;
        for (int b = 0; i < bytes.size(); ++i, ++b) {
            rest = (rest << 8) | static_cast<unsigned char>(bytes[i]);
        }
        Mix(rest ^ (std::uint64_t(bytes.size()) << 40));
    }
    // Fills the text from the right, lowest four bits first. The result has 16 digits, leading
    // zeros included, so it can never equal an empty hash.
    [[nodiscard]] std::string Hex() const {
        static constexpr char digits[] = "0123456789abcdef";
        std::string text(16, '0');
        std::uint64_t value = State;
        for (int i = 15; i >= 0; --i, value >>= 4) {
            text[static_cast<std::size_t>(i)] = digits[value & 15];
        }
        return text;
    }

private:
    void Mix(std::uint64_t word) {
        State ^= word * 0x9E3779B97F4A7C15ull;
        State = (State << 27 | State >> 37) * 0xBF58476D1CE4E5B9ull;
        State ^= State >> 31;
    }
    std::uint64_t State = 0x243F6A8885A308D3ull;
};

// A job together with the module that bakes it. Owner is borrowed from the module list, which
// lives as long as RunBake does.
struct PlannedJob {
    Module* Owner = nullptr;
    Job Work;
    std::string Id; // "module key"
    std::string Hash;
};

// What the last run recorded for one job. An empty Hash matches no computed one, so such a job is
// baked again.
struct ManifestEntry {
    std::string Hash;
    std::vector<std::string> Outputs;
};

// A missing manifest gives an empty map, just as a damaged one does, so every job then counts as
// new. Entries read before the damage are dropped too, since half a record would be misleading.
std::map<std::string, ManifestEntry> ReadManifest(const fs::path& path) {
    std::map<std::string, ManifestEntry> entries;
    std::ifstream in(path);
    if (!in) {
        return entries;
    }
    try {
        auto json = nlohmann::json::parse(in);
        for (auto& [id, value] : json.at("jobs").items()) {
            ManifestEntry entry{value.at("hash").get<std::string>(), {}};
            for (auto& output : value.at("outputs")) {
                entry.Outputs.push_back(output.get<std::string>());
            }
            entries.emplace(id, std::move(entry));
        }
    } catch (const std::exception&) {
        // A damaged manifest only costs a full bake.
        entries.clear();
    }
    return entries;
}

void WriteAtomically(const fs::path& path, std::string_view bytes) {
    fs::path temporary = path;
    // The temporary file lies beside its target, so the rename stays on one file system and
    // replaces the old file in one step. The process id keeps two running bakes from writing the
    // same temporary file.
    temporary += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checked after close, because buffered bytes may fail to reach the disk only then.
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    fs::rename(temporary, path);
}

void WriteManifest(const fs::path& path, const std::map<std::string, ManifestEntry>& entries) {
    nlohmann::json jobs = nlohmann::json::object();
    for (const auto& [id, entry] : entries) {
        jobs[id] = {{"hash", entry.Hash}, {"outputs", entry.Outputs}};
    }
    // ReadManifest does not look at "baker"; a new BakerVersion takes effect through the job
    // hashes instead.
    nlohmann::json json = {{"baker", BakerVersion}, {"jobs", jobs}};
    WriteAtomically(path, json.dump(1));
}

// Accepts only relative paths with forward slashes that stay below the output folder. The
// manifest's own name is refused at any depth, so no job can overwrite the record.
bool IsSafeOutput(std::string_view output) {
    if (output.empty() || output.front() == '/' || output.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Running up to and including the size catches a trailing slash: "a/" gives the part "a" and
    // then an empty part at position 2, which is refused.
    while (start <= output.size()) {
        std::size_t end = output.find('/', start);
        if (end == std::string_view::npos) {
            end = output.size();
        }
        std::string_view part = output.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part == ManifestName) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Keeps a reference to the options and a view of the sources, so both must outlive it.
class Planner final : public PlanContext {
public:
    Planner(const BakeOptions& options, std::span<const std::string> sources, std::string shownRoot)
        : Bake(options), Sources(sources), ShownRoot(std::move(shownRoot)) {}
    const fs::path& SourceDir() const override { return Bake.SourceDir; }
    const Settings& Options() const override { return Bake.Options; }
    std::span<const std::string> AllSources() const override { return Sources; }
    std::string DisplayPath(std::string_view relative) const override {
        return ShownRoot + std::string(relative);
    }
    // Only collects the message; RunBake prints and counts it once all modules have planned, so
    // one bad source does not stop the others.
    void Fail(const BakeError& error) override { Failures.emplace_back(error.what()); }
    std::vector<std::string> Failures;

private:
    const BakeOptions& Bake;
    std::span<const std::string> Sources;
    std::string ShownRoot;
};

// One job's access to the disk. It is created for a single run of the job and holds references to
// the options and the planned job.
class Worker final : public JobContext {
public:
    Worker(const BakeOptions& options, const PlannedJob& job, std::string shownRoot, fs::path scratchRoot)
        : Bake(options), Planned(job), ShownRoot(std::move(shownRoot)), ScratchRoot(std::move(scratchRoot)) {}
    // After Commit the list is empty and only the scratch folder goes. If the job threw, the
    // temporary files go as well and earlier outputs are left alone. Errors are ignored, as a
    // destructor must not throw.
    ~Worker() override {
        std::error_code ignored;
        for (const auto& [output, temporary] : Written) {
            fs::remove(temporary, ignored);
        }
        if (!Scratch.empty()) {
            fs::remove_all(Scratch, ignored);
        }
    }
    const fs::path& SourceDir() const override { return Bake.SourceDir; }
    const Settings& Options() const override { return Bake.Options; }
    std::string DisplayPath(std::string_view relative) const override {
        return ShownRoot + std::string(relative);
    }

    void Write(std::string_view output, std::string_view bytes) override {
        const auto& outputs = Planned.Work.Outputs;
        // Outputs must be declared in the plan, because the clash check, the job hash and the
        // later removal all go by that list.
        if (std::find(outputs.begin(), outputs.end(), output) == outputs.end()) {
            throw std::logic_error("job " + Planned.Id + " writes undeclared output " + std::string(output));
        }
        fs::path target = Bake.OutDir / fs::path(std::string(output));
        std::error_code error;
        // An error here is not reported by itself: without the folder, opening the file fails and
        // the check below throws.
        fs::create_directories(target.parent_path(), error);
        fs::path temporary = target;
        temporary += ".bake-" + std::to_string(::getpid());
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Recorded before the stream is checked, so that the destructor also removes a partly
        // written file.
        Written[std::string(output)] = temporary;
        if (!out) {
            throw std::runtime_error("cannot write " + target.string());
        }
    }

    // Created on first use, so jobs that never ask for it cost nothing. The name comes from the
    // job's id, and whatever an interrupted run left there is cleared first.
    fs::path ScratchDir() override {
        if (Scratch.empty()) {
            Scratch = ScratchRoot / std::to_string(std::hash<std::string>{}(Planned.Id));
            fs::remove_all(Scratch);
            fs::create_directories(Scratch);
        }
        return Scratch;
    }

    // Moves every output into place once the job has succeeded.
    void Commit() {
        // All outputs are checked before the first rename, so a job that forgot one changes
        // nothing in the output folder.
        for (const auto& output : Planned.Work.Outputs) {
            if (!Written.contains(output)) {
                throw std::logic_error("job " + Planned.Id + " did not write " + output);
            }
        }
        for (const auto& [output, temporary] : Written) {
            fs::rename(temporary, Bake.OutDir / fs::path(output));
        }
        Written.clear();
    }

private:
    const BakeOptions& Bake;
    const PlannedJob& Planned;
    std::string ShownRoot;
    fs::path ScratchRoot;
    fs::path Scratch;
    std::map<std::string, fs::path> Written;
};

// Returns paths relative to the root with forward slashes. Names that start with a dot are left
// out, and such folders are not entered.
std::vector<std::string> ListSources(const fs::path& root) {
    std::vector<std::string> sources;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name.front() == '.') {
            if (it->is_directory()) {
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file()) {
            sources.push_back(fs::relative(it->path(), root).generic_string());
        }
    }
    // Directory order is unspecified; sorting makes planning and messages the same from run to
    // run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

// Runs `work(i)` for i in [0, count) on up to `threads` threads.
template <typename Work> void ForEachParallel(std::size_t count, unsigned threads, Work work) {
    // Threads draw the next index from this shared counter, so a slow item does not hold up the
    // rest.
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    // The calling thread works too, hence the start at 1: 8 threads and 3 items start 2 extra
    // ones. The pool is declared last and so is joined first, before the counter goes away, and
    // the function returns only when all work is done. `work` must not throw, since an exception
    // leaving a thread ends the program.
    std::vector<std::jthread> pool;
    for (unsigned t = 1; t < std::min<std::size_t>(threads, count); ++t) {
        pool.emplace_back(run);
    }
    run();
}

// Climbs from `folder` and removes folders until it meets one that is not empty, or the root,
// which stays. Both paths must be in the same canonical form for that comparison to hold.
void RemoveEmptyParents(fs::path folder, const fs::path& root) {
    std::error_code error;
    while (!folder.empty() && folder != root && fs::is_directory(folder, error) &&
           fs::is_empty(folder, error)) {
        fs::remove(folder, error);
        folder = folder.parent_path();
    }
}

} // namespace

BakeResult RunBake(const BakeOptions& options, std::vector<std::unique_ptr<Module>> modules) {
    const auto started = std::chrono::steady_clock::now();
    BakeResult result;
    std::mutex printing;
    auto print = [&](const std::string& line) {
        if (options.Print) {
            std::lock_guard lock(printing);
            options.Print(line);
        }
    };
    // `print` takes and releases the mutex before it is locked here; holding it across the call
    // would deadlock. The mutex also guards Failures, since bake threads come through here.
    auto fail = [&](std::string line) {
        print(line);
        std::lock_guard lock(printing);
        result.Failures.push_back(std::move(line));
    };

    std::string shownRoot = options.SourceDir.generic_string();
    if (!shownRoot.empty() && shownRoot.back() != '/') {
        shownRoot += '/';
    }
    if (!fs::is_directory(options.SourceDir)) {
        fail(options.SourceDir.string() + ": no such source folder");
        return result;
    }
    fs::create_directories(options.OutDir);
    // Resolved only once the folder exists, for comparison with the resolved paths in the removal
    // step.
    const fs::path outRoot = fs::weakly_canonical(options.OutDir);

    // Claim every source; a file claimed twice is ambiguous.
    const std::vector<std::string> sources = ListSources(options.SourceDir);
    std::vector<std::vector<std::string>> claims(modules.size());
    for (const auto& source : sources) {
        std::vector<std::size_t> claimers;
        for (std::size_t m = 0; m < modules.size(); ++m) {
            if (modules[m]->Claims(source)) {
                claimers.push_back(m);
            }
        }
        if (claimers.empty()) {
            // An unclaimed file is only a warning, so it does not hold back the removal of old
            // outputs as a failure would.
            result.Unclaimed.push_back(source);
            print("warning: " + shownRoot + source + ": no step bakes this file");
        } else if (claimers.size() > 1) {
            fail(shownRoot + source + ": claimed by both " + std::string(modules[claimers[0]]->Name()) +
                 " and " + std::string(modules[claimers[1]]->Name()));
        } else {
            claims[claimers.front()].push_back(source);
        }
    }

    // Plan.
    Planner planner(options, sources, shownRoot);
    std::vector<PlannedJob> jobs;
    for (std::size_t m = 0; m < modules.size(); ++m) {
        try {
            for (auto& job : modules[m]->Plan(planner, claims[m])) {
                std::string id = std::string(modules[m]->Name()) + " " + job.Key;
                jobs.push_back({modules[m].get(), std::move(job), std::move(id), {}});
            }
        } catch (const std::exception& error) {
            // If Plan throws, none of that module's jobs are added, while the other modules still
            // plan.
            planner.Fail(BakeError(std::string(modules[m]->Name()), 0, error.what()));
        }
    }
    for (auto& failure : planner.Failures) {
        fail(std::move(failure));
    }
    // A job whose output is unsafe or already another job's is dropped, so that no two jobs write one file.
    std::map<std::string, std::string> outputOwners;
    std::erase_if(jobs, [&](const PlannedJob& job) {
        for (const auto& output : job.Work.Outputs) {
            if (!IsSafeOutput(output)) {
                fail(shownRoot + job.Work.Key + ": unsafe output path '" + output + "'");
                return true;
            }
            if (auto it = outputOwners.find(output); it != outputOwners.end()) {
                fail(shownRoot + job.Work.Key + ": makes " + output + ", as " + it->second + " does");
                return true;
            }
        }
        // Entered only after all outputs have passed, so a dropped job never holds a path that
        // another job could make.
        for (const auto& output : job.Work.Outputs) {
            outputOwners.emplace(output, job.Id);
        }
        return false;
    });

    // Hash every input once, in parallel.
    const unsigned threads =
        options.Threads ? options.Threads : std::max(1u, std::thread::hardware_concurrency());
    std::map<fs::path, std::string> inputHashes;
    for (const auto& job : jobs) {
        for (const auto& input : job.Work.Inputs) {
            inputHashes.emplace(input, std::string());
        }
    }
    {
        // Map entries do not move, so pointers to them give the threads an index. Each thread
        // writes only its own entry and the map itself no longer changes, so no lock is needed.
        std::vector<std::pair<const fs::path, std::string>*> slots;
        for (auto& entry : inputHashes) {
            slots.push_back(&entry);
        }
        ForEachParallel(slots.size(), threads, [&](std::size_t i) {
            const fs::path& input = slots[i]->first;
            std::ifstream in(input.is_absolute() ? input : options.SourceDir / input, std::ios::binary);
            if (!in) {
                // A missing input is no error here. The word cannot equal a 16-digit hash, so the
                // job's hash changes when the file appears or vanishes.
                slots[i]->second = "missing";
                return;
            }
            Hasher hasher;
            // The hash depends on how the bytes are split into calls, so another buffer size would
            // change the hash of larger files and bake their jobs again.
            std::string buffer(1 << 16, '\0');
            while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
                hasher.Add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
            }
            slots[i]->second = hasher.Hex();
        });
    }
    // The hash covers whatever should cause a new bake: both versions, the id, the recipe, each
    // input's path and content, and the output names. The order of the fields matters as well.
    for (auto& job : jobs) {
        Hasher hasher;
        hasher.Add(std::to_string(BakerVersion));
        hasher.Add(job.Id);
        hasher.Add(std::to_string(job.Owner->Version()));
        hasher.Add(job.Work.Recipe);
        for (const auto& input : job.Work.Inputs) {
            hasher.Add(input.generic_string());
            hasher.Add(inputHashes[input]);
        }
        for (const auto& output : job.Work.Outputs) {
            hasher.Add(output);
        }
        job.Hash = hasher.Hex();
    }

    // Decide what to bake.
    const fs::path manifestPath = options.OutDir / std::string(ManifestName);
    const auto previous = ReadManifest(manifestPath);
    std::map<std::string, ManifestEntry> next;
    std::vector<PlannedJob*> pending;
    for (auto& job : jobs) {
        auto old = previous.find(job.Id);
        const bool outputsThere =
            std::all_of(job.Work.Outputs.begin(), job.Work.Outputs.end(),
                        [&](const auto& o) { return fs::exists(options.OutDir / fs::path(o)); });
        // A job is skipped only if nothing forces it, its hash is the recorded one and all its
        // outputs still exist, so deleting an output by hand is enough to have it made again.
        if (!options.Force && old != previous.end() && old->second.Hash == job.Hash && outputsThere) {
            ++result.Unchanged;
            next[job.Id] = old->second;
        } else {
            pending.push_back(&job);
        }
    }

    // The costliest jobs start first, so that a long one is not left running alone at the end.
    // Equal costs keep their planned order.
    std::stable_sort(pending.begin(), pending.end(), [](const PlannedJob* a, const PlannedJob* b) {
        return a->Owner->Cost(a->Work) > b->Owner->Cost(b->Work);
    });

    // Bake.
    const fs::path scratchRoot = options.OutDir / ".bake-scratch";
    std::atomic<std::size_t> finished{0};
    std::mutex recording;
    ForEachParallel(pending.size(), threads, [&](std::size_t i) {
        PlannedJob& job = *pending[i];
        std::string failure;
        try {
            // The worker lives inside the try block, so its temporary files are gone before a
            // failure is recorded.
            Worker worker(options, job, shownRoot, scratchRoot);
            job.Owner->Bake(job.Work, worker);
            worker.Commit();
        } catch (const BakeError& error) {
            // A BakeError already names its file; other errors get the job's path put in front.
            failure = error.what();
        } catch (const std::exception& error) {
            failure = shownRoot + job.Work.Key + ": " + error.what();
        }
        const std::size_t done = ++finished;
        // Guards `next` and the Baked list. `previous` is only read by the threads and needs no
        // guard.
        std::lock_guard lock(recording);
        // A failed job is stored with an empty hash, so the next run tries it again even if
        // nothing has changed.
        ManifestEntry entry{failure.empty() ? job.Hash : std::string(), job.Work.Outputs};
        if (auto old = previous.find(job.Id); old != previous.end() && !failure.empty()) {
            // Keep the old outputs on record, so that they are still removed with their source.
            for (const auto& output : old->second.Outputs) {
                if (std::find(entry.Outputs.begin(), entry.Outputs.end(), output) == entry.Outputs.end()) {
                    entry.Outputs.push_back(output);
                }
            }
        }
        next[job.Id] = std::move(entry);
        if (failure.empty()) {
            result.Baked.push_back(job.Id);
            print("[" + std::to_string(done) + "/" + std::to_string(pending.size()) + "] " + job.Id);
        } else {
            fail(failure);
        }
    });
    std::error_code ignored;
    // Safe to clear as a whole, because all bake threads have finished by now.
    fs::remove_all(scratchRoot, ignored);

    // Remove what removed sources made, but only after a bake that planned without faults: a source
    // that merely failed to parse keeps its old outputs.
    if (result.Failures.empty()) {
        for (const auto& [id, entry] : previous) {
            const auto now = next.find(id);
            for (const auto& output : entry.Outputs) {
                const bool stillMade =
                    now != next.end() && std::find(now->second.Outputs.begin(), now->second.Outputs.end(),
                                                   output) != now->second.Outputs.end();
                // A file may have passed from one job to another, so the current owners are
                // checked as well as the old job. Paths from the manifest were read from disk and
                // are tested again before anything is deleted.
                if (stillMade || outputOwners.contains(output) || !IsSafeOutput(output)) {
                    continue;
                }
                const fs::path file = options.OutDir / fs::path(output);
                if (fs::remove(file, ignored)) {
                    result.Removed.push_back(output);
                    print("removed " + output);
                }
                RemoveEmptyParents(fs::weakly_canonical(file).parent_path(), outRoot);
            }
        }
    } else {
        // Jobs that are gone from this plan stay on record, so that a later run without failures
        // can still remove their outputs. emplace leaves entries made in this run as they are.
        for (const auto& [id, entry] : previous) {
            next.emplace(id, ManifestEntry{std::string(), entry.Outputs});
        }
    }
    // Written last: if a run stops earlier, the old hashes remain and the changed jobs are simply
    // baked again.
    WriteManifest(manifestPath, next);

    result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::ostringstream summary;
    summary.precision(2);
    summary << std::fixed << "baked " << result.Baked.size() << ", unchanged " << result.Unchanged
            << ", removed " << result.Removed.size() << ", failed " << result.Failures.size() << " in "
            << result.Seconds << " s";
    print(summary.str());
    return result;
}

} // namespace Brindlemoor::Bake
