// Data texts (checked and copied) and fonts (copied from the system with their licences).

#include "bake/Modules.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <sstream>

namespace Brindlemoor::Bake {

namespace fs = std::filesystem;

namespace {

// JSON files directly in data/; subfolders belong to steps that merge them.
class DataModule final : public Module {
public:
    std::string_view Name() const override { return "data"; }
    int Version() const override { return 1; }
    // The search for a second slash starts behind the five characters of "data/":
    // "data/items.json" is claimed, "data/maps/items.json" is not.
    bool Claims(std::string_view relative) const override {
        return relative.starts_with("data/") && relative.ends_with(".json") &&
               relative.find('/', 5) == std::string_view::npos;
    }
    std::vector<Job> Plan(PlanContext&, std::span<const std::string> claimed) override {
        std::vector<Job> jobs;
        for (const auto& source : claimed) {
            // The source path doubles as the job's key, and Bake builds the file's path from that
            // key, so the two must stay the same.
            jobs.push_back({source, {source}, {"Data/" + StemBelow("data/", source) + ".json"}, {}});
        }
        return jobs;
    }
    void Bake(const Job& job, JobContext& context) const override {
        const std::string display = context.DisplayPath(job.Key);
        const std::string text = ReadFile(context.SourceDir() / job.Key, display);
        try {
            // Parsing serves only as a check. The text is written as it was read, which keeps its
            // formatting and key order.
            const auto parsed = nlohmann::json::parse(text);
            (void)parsed;
        } catch (const nlohmann::json::parse_error& error) {
            std::string reason = error.what();
            // Drop the library's "[json.exception.parse_error.101] parse error at line 3, column 4: " prefix.
            if (auto colon = reason.find(": "); colon != std::string::npos) {
                // Cuts at the first ": " only, so later colons stay in the reason.
                reason = reason.substr(colon + 2);
            }
            // The library counts bytes from 1 while the text is indexed from 0, so byte 12 becomes
            // offset 11. A 0 stays 0, as subtracting would wrap around to a huge offset.
            const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
            throw BakeError(display, LineOf(text, at), reason);
        }
        context.Write(job.Outputs.front(), text);
    }
};

// Looks through both trees for an exact file name and takes the first regular file found; a match
// under /usr/share/fonts wins over one under /usr/local/share/fonts. Returns nothing when neither
// has it.
std::optional<fs::path> FindFont(const std::string& name) {
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code error;
        if (!fs::is_directory(root, error)) {
            continue;
        }
        // The error_code forms keep an unreadable folder from throwing: the walk of this root ends
        // and the next root is tried.
        for (auto it = fs::recursive_directory_iterator(root, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (error) {
                break;
            }
            if (it->path().filename() == name && it->is_regular_file()) {
                return it->path();
            }
        }
    }
    return std::nullopt;
}

// fonts/fonts.txt: "FILE PACKAGE" a line.
class FontModule final : public Module {
public:
    std::string_view Name() const override { return "fonts"; }
    int Version() const override { return 1; }
    bool Claims(std::string_view relative) const override { return relative == "fonts/fonts.txt"; }
    // Each valid line gives a font job, and each package one licence job. A bad line is reported
    // through Fail and the loop goes on, so one run can report several.
    std::vector<Job> Plan(PlanContext& context, std::span<const std::string> claimed) override {
        std::vector<Job> jobs;
        for (const auto& source : claimed) {
            const std::string display = context.DisplayPath(source);
            std::istringstream lines(ReadFile(context.SourceDir() / source, display));
            int number = 0;
            std::set<std::string> licences;
            for (std::string line; std::getline(lines, line);) {
                // Counted before anything is skipped, so blank and comment lines keep the reported
                // number equal to the line in the file.
                ++number;
                if (auto hash = line.find('#'); hash != std::string::npos) {
                    line.resize(hash);
                }
                std::istringstream words(line);
                std::vector<std::string> parts;
                for (std::string word; words >> word;) {
                    parts.push_back(word);
                }
                if (parts.empty()) {
                    continue;
                }
                // Both words become parts of paths below, where a slash would lead into another
                // folder.
                if (parts.size() != 2 || parts[0].find('/') != std::string::npos ||
                    parts[1].find('/') != std::string::npos) {
                    context.Fail(BakeError(display, number, "expected 'FONT_FILE PACKAGE'"));
                    continue;
                }
                const auto font = FindFont(parts[0]);
                if (!font) {
                    context.Fail(BakeError(display, number,
                                           "font " + parts[0] + " is not installed (apt-get install " +
                                               parts[1] + ")"));
                    continue;
                }
                // The input is the absolute path of the installed font. The prefixes "font " and
                // "licence " keep the keys of the two kinds of job apart.
                jobs.push_back({"font " + parts[0], {*font}, {"Fonts/" + parts[0]}, {}});
                const fs::path licence = fs::path("/usr/share/doc") / parts[1] / "copyright";
                if (!fs::exists(licence)) {
                    context.Fail(BakeError(display, number, "no licence text for package " + parts[1]));
                } else if (licences.insert(parts[1]).second) {
                    jobs.push_back(
                        {"licence " + parts[1], {licence}, {"Fonts/" + parts[1] + ".copyright"}, {}});
                }
            }
        }
        return jobs;
    }
    void Bake(const Job& job, JobContext& context) const override {
        // Inputs here are system paths, so they are not joined to the source folder as in
        // DataModule, and messages show them in full.
        const fs::path& file = job.Inputs.front();
        context.Write(job.Outputs.front(), ReadFile(file, file.string()));
    }
};

} // namespace

// The module classes are local to this file; callers get them only through these two functions, as
// owning pointers to Module.
std::unique_ptr<Module> MakeDataModule() {
    return std::make_unique<DataModule>();
}
std::unique_ptr<Module> MakeFontModule() {
    return std::make_unique<FontModule>();
}

} // namespace Brindlemoor::Bake
