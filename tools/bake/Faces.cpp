// Faces: one controller per face part, written from a list that names, for each race and category,
// the puppet holding that category's drawings (one variant a part index) and its idle life.

#include "bake/Modules.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace Brindlemoor::Bake {

namespace {

// Turns one text list into XML controllers, one output file for each part index. Plan reads the
// list and makes a job of each line whose puppet exists, keyed "RACE/CATEGORY"; Bake reads the
// list again, finds its line by that key and writes the job's files. Both steps go through
// ReadList and OutputStem, so the names declared in planning are the names written in baking. The
// module has no fields: only the job and the source files link the two steps.
constexpr const char* ListSource = "faces/faces.txt";
constexpr const char* Slot = "look";

struct FaceLine {
    std::string Race;   // "0".."6" or "Common"
    int Category = 0;   // 0..8
    int Count = 0;      // part indices 0..Count-1
    std::string Puppet; // below puppets/, without ".svg": "Faces/Mouse/ears"
    std::string Life;   // "still", "blink" or "twitch"
    // Kept so that a fault found after parsing, such as a missing puppet, can still point into the
    // list.
    int Line = 0;
};

bool IsRace(const std::string& race) {
    return race == "Common" || (race.size() == 1 && race[0] >= '0' && race[0] <= '6');
}

// Throws at the first malformed line, so a list that is returned has passed every check below.
// Text without entries gives an empty list.
std::vector<FaceLine> ReadList(std::string_view text, const std::string& display) {
    std::vector<FaceLine> lines;
    std::set<std::pair<std::string, int>> seen;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // The remark is cut before the words are counted, so it may follow an entry. A line that
        // is only a remark ends up empty and is skipped, but it still counts in `number`.
        if (auto hash = raw.find('#'); hash != std::string::npos) {
            raw.erase(hash);
        }
        std::istringstream words(raw);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) {
            parts.push_back(word);
        }
        if (parts.empty()) {
            continue;
        }
        if (parts.size() != 5) {
            throw BakeError(display, number, "expected 'RACE CATEGORY COUNT PUPPET LIFE'");
        }
        FaceLine line;
        line.Race = parts[0];
        line.Puppet = parts[3];
        line.Life = parts[4];
        line.Line = number;
        // std::stoi throws one exception for text that is no number and another for a number too
        // large for an int; both become the same fault here.
        try {
            line.Category = std::stoi(parts[1]);
            line.Count = std::stoi(parts[2]);
        } catch (const std::exception&) {
            throw BakeError(display, number, "category and count are whole numbers");
        }
        if (!IsRace(line.Race)) {
            throw BakeError(display, number, "race '" + line.Race + "' is not 0 to 6 or Common");
        }
        if (line.Category < 0 || line.Category > 8 || line.Count < 1 || line.Count > 256) {
            throw BakeError(display, number, "category is 0 to 8 and count 1 to 256");
        }
        if (line.Life != "still" && line.Life != "blink" && line.Life != "twitch") {
            throw BakeError(display, number, "life '" + line.Life + "' is not still, blink or twitch");
        }
        // Race and category make up the job key and the output names, so a second line with the
        // same pair would plan two jobs for the same files. The parsed number is compared: "3" and
        // "03" count as the same category.
        if (!seen.insert({line.Race, line.Category}).second) {
            throw BakeError(display, number,
                            "race " + line.Race + " category " + parts[1] + " is listed twice");
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Race "2", category 4 and index 0 give "Animations/Faces/2/4/2_4_0"; the callers add ".xml".
std::string OutputStem(const FaceLine& line, int index) {
    const std::string category = std::to_string(line.Category);
    return "Animations/Faces/" + line.Race + "/" + category + "/" + line.Race + "_" + category + "_" +
           std::to_string(index);
}

// The idle clip of one part index: the variant shown, and a little life of its own. Blinks and
// twitches come at times that differ from index to index, so that a face's parts never move together.
std::string IdleClip(const FaceLine& line, int index) {
    std::ostringstream name;
    name << 'v' << index;
    // The same name, "v3" for index 3, is the variant swapped in, the part the keys move and the
    // id that Bake looks for in the drawing.
    const std::string part = name.str();
    std::ostringstream clip;
    clip << "  <clip name=\"Idle\" length=\"";
    if (line.Life == "blink") {
        // Index 3 blinks at 2.2 + 0.37 * 3 = 3.31 seconds, and index 5 at 2.2 again, like index 0.
        // The latest start is 3.68, so the last moving key, 0.2 later, falls at 3.88, before the
        // closing key at 4.6. Keep that order when changing the times or the length.
        const double at = 2.2 + 0.37 * (index % 5);
        clip << "4.6\" loop=\"true\">\n"
             << "    <swap t=\"0\" slot=\"" << Slot << "\" variant=\"" << part << "\"/>\n"
             << "    <part name=\"" << part << "\"><key t=\"0\" sy=\"1\"/><key t=\"" << at
             << "\" sy=\"1\"/><key t=\"" << at + 0.07 << "\" sy=\"0.08\" ease=\"in\"/><key t=\"" << at + 0.2
             << "\" sy=\"1\" ease=\"out\"/><key t=\"4.6\" sy=\"1\"/></part>\n";
    } else if (line.Life == "twitch") {
        // Starts run from 1.1 to 1.97 seconds. The two small hops take 0.34 seconds, so they end
        // by 2.31 at the latest, well before the closing key at 3.8.
        const double at = 1.1 + 0.29 * (index % 4);
        clip << "3.8\" loop=\"true\">\n"
             << "    <swap t=\"0\" slot=\"" << Slot << "\" variant=\"" << part << "\"/>\n"
             << "    <part name=\"" << part << "\"><key t=\"0\" y=\"0\" sy=\"1\"/><key t=\"" << at
             << "\" y=\"0\" sy=\"1\"/><key t=\"" << at + 0.08 << "\" y=\"-2\" sy=\"1.06\"/><key t=\""
             << at + 0.16 << "\" y=\"0\" sy=\"1\"/><key t=\"" << at + 0.24
             << "\" y=\"-2\" sy=\"1.06\"/><key t=\"" << at + 0.34
             << "\" y=\"0\" sy=\"1\"/><key t=\"3.8\" y=\"0\" sy=\"1\"/></part>\n";
    } else {
        // A still part has no keys; the clip is there only to show its variant.
        clip << "1\" loop=\"true\">\n"
             << "    <swap t=\"0\" slot=\"" << Slot << "\" variant=\"" << part << "\"/>\n";
    }
    clip << "  </clip>\n";
    return clip.str();
}

class FaceModule final : public Module {
public:
    std::string_view Name() const override { return "faces"; }
    int Version() const override { return 1; }
    bool Claims(std::string_view relative) const override { return relative == ListSource; }

    std::vector<Job> Plan(PlanContext& context, std::span<const std::string> claimed) override {
        std::vector<Job> jobs;
        // Without a claimed list there is nothing to bake, and reading it would report a fault for
        // a file nobody wrote.
        if (claimed.empty()) {
            return jobs;
        }
        const std::string display = context.DisplayPath(ListSource);
        std::vector<FaceLine> lines;
        try {
            lines = ReadList(ReadFile(context.SourceDir() / ListSource, display), display);
        } catch (const BakeError& error) {
            // One bad line costs the whole list: the fault is recorded and no face job is planned.
            context.Fail(error);
            return jobs;
        }
        const auto sources = context.AllSources();
        for (const auto& line : lines) {
            const std::string svg = "puppets/" + line.Puppet + ".svg";
            // The binary search relies on AllSources() being sorted. A missing puppet drops only
            // its own line, and the rest are still planned.
            if (!std::binary_search(sources.begin(), sources.end(), svg)) {
                context.Fail(BakeError(display, line.Line, "no puppet " + svg));
                continue;
            }
            Job job;
            job.Key = line.Race + "/" + std::to_string(line.Category);
            // The list is an input of every face job, so an edit to any line of it touches them
            // all.
            job.Inputs = {ListSource, svg};
            for (int index = 0; index < line.Count; ++index) {
                job.Outputs.push_back(OutputStem(line, index) + ".xml");
            }
            job.Recipe = line.Puppet + " " + std::to_string(line.Count) + " " + line.Life;
            jobs.push_back(std::move(job));
        }
        return jobs;
    }

    void Bake(const Job& job, JobContext& context) const override {
        const std::string display = context.DisplayPath(ListSource);
        const auto lines = ReadList(ReadFile(context.SourceDir() / ListSource, display), display);
        const FaceLine* found = nullptr;
        for (const auto& line : lines) {
            // ReadList refuses a repeated race and category, so at most one line matches and the
            // loop needs no early exit. `found` points into `lines`, which must stay unchanged
            // while it is used.
            if (line.Race + "/" + std::to_string(line.Category) == job.Key) {
                found = &line;
            }
        }
        if (found == nullptr) {
            throw BakeError(display, 0, "no line for " + job.Key);
        }
        const FaceLine& line = *found;
        const std::string svg = "puppets/" + line.Puppet + ".svg";
        const std::string drawing = ReadFile(context.SourceDir() / svg, context.DisplayPath(svg));
        for (int index = 0; index < line.Count; ++index) {
            std::ostringstream needle;
            // The closing quote is part of the search text; without it, a drawing with only "v12"
            // would pass as having "v1".
            needle << "id=\"v" << index << '"';
            if (drawing.find(needle.str()) == std::string::npos) {
                // The fault names the list's line, since its count is what asks for the part. A
                // count of 4 needs v0 to v3.
                throw BakeError(display, line.Line,
                                context.DisplayPath(svg) + " has no part 'v" + std::to_string(index) + "'");
            }
            std::ostringstream controller;
            // The puppet "Faces/Mouse/ears" becomes "Animations/Faces/Mouse/ears/puppet", without
            // an extension.
            controller << "<controller name=\"face\" puppet=\"Animations/" << line.Puppet << "/puppet\">\n"
                       << "  <state name=\"Idle\"/>\n"
                       << IdleClip(line, index) << "</controller>\n";
            context.Write(OutputStem(line, index) + ".xml", controller.str());
        }
    }
};

} // namespace

std::unique_ptr<Module> MakeFaceModule() {
    return std::make_unique<FaceModule>();
}

} // namespace Brindlemoor::Bake
