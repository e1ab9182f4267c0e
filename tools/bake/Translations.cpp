// The translation tables: assets/data/translations/LANGUAGE/CATEGORY.json, one file a category,
// merged into "Data/translations_LANGUAGE". In a category file each key maps to
//   "text"                        one entry with one text,
//   ["variant", "variant", ...]   one entry whose texts are variants drawn at random,
//   [["entry 0", ...], [...]]     several entries, each a list of variants.
// Categories follow the file names in order.

#include "bake/Modules.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace Brindlemoor::Bake {

namespace {

using Json = nlohmann::ordered_json;

// Ends with the slash, so that cutting it off leaves the language folder at the very start of the
// path.
constexpr std::string_view Root = "data/translations/";

// "data/translations/en-US/UI.json" -> {"en-US", "UI"}; empty for files that are not a category.
std::pair<std::string, std::string> LanguageAndCategory(std::string_view relative) {
    // The path must begin with Root, because remove_prefix does not check the length. Claims tests
    // that before it calls this function.
    relative.remove_prefix(Root.size());
    const auto slash = relative.find('/');
    // Exactly one slash may remain: "en-US/UI.json" passes, while "UI.json" (no language) and
    // "en-US/menus/UI.json" (a folder too deep) give the empty pair.
    if (slash == std::string_view::npos || relative.find('/', slash + 1) != std::string_view::npos) {
        return {};
    }
    std::string_view category = relative.substr(slash + 1);
    // Cuts five characters without looking at them, so the path must end in ".json", which Claims
    // has also tested.
    category.remove_suffix(std::string_view(".json").size());
    return {std::string(relative.substr(0, slash)), std::string(category)};
}

// The line of the n-th (0-based) occurrence of "key": in the text, for messages.
int LineOfKey(std::string_view text, const std::string& key, int occurrence) {
    const std::string quoted = "\"" + key + "\"";
    std::size_t at = 0;
    for (int i = 0; i <= occurrence; ++i) {
        at = text.find(quoted, i == 0 ? 0 : at + 1);
        if (at == std::string_view::npos) {
            return 0;
        }
    }
    return LineOf(text, at);
}

// Turns one category's text into {"Header", "_records"}, with the records in the order of the file
// because ordered_json keeps it. Any shape other than the three allowed ones ends in a BakeError
// that carries the display path.
Json ParseCategory(const std::string& text, const std::string& display, const std::string& header) {
    // Repeated keys would silently replace each other: find them first.
    std::map<std::string, int> seen;
    int depth = 0;
    Json parsed;
    try {
        parsed = Json::parse(text, [&](int eventDepth, Json::parse_event_t event, Json& value) {
            depth = eventDepth;
            // Depth 1 is the outermost object. Only its keys are translation keys, so deeper ones
            // are not counted here.
            if (event == Json::parse_event_t::key && depth == 1) {
                const auto key = value.get<std::string>();
                // The count before the increment is also the 0-based occurrence: the second "Yes"
                // finds count 1, and LineOfKey then looks for occurrence 1, the repeat itself.
                const int count = seen[key]++;
                if (count > 0) {
                    throw BakeError(display, LineOfKey(text, key, count), "key '" + key + "' given twice");
                }
            }
            return true;
        });
    } catch (const Json::parse_error& error) {
        // The library puts its exception id and the position in front of the first ": ". Only the
        // part after it is kept, as BakeError gives the line itself.
        std::string reason = error.what();
        if (auto colon = reason.find(": "); colon != std::string::npos) {
            reason = reason.substr(colon + 2);
        }
        // The library counts bytes from 1 and LineOf takes an offset from 0, so byte 10 becomes
        // offset 9. The test keeps a 0 from wrapping round to a huge offset.
        throw BakeError(display, LineOf(text, error.byte > 0 ? error.byte - 1 : 0), reason);
    }
    if (!parsed.is_object()) {
        throw BakeError(display, 1, "a category is an object from keys to texts");
    }
    // Made an array explicitly, since a default Json is null and an empty category would otherwise
    // be written as null instead of [].
    Json records = Json::array();
    for (const auto& [key, value] : parsed.items()) {
        // Only builds the error; the callers throw it. The line is that of the key's first
        // occurrence, even if the faulty text stands further down.
        auto bad = [&](const std::string& why) { return BakeError(display, LineOfKey(text, key, 0), why); };
        std::vector<std::vector<std::string>> entries;
        if (value.is_string()) {
            entries.push_back({value.get<std::string>()});
        } else if (value.is_array() && !value.empty() && value.front().is_string()) {
            // The first element decides the shape, so the remaining ones must agree with it: ["a",
            // ["b"]] fails here, and [["a"], "b"] fails in the branch for entries.
            for (const auto& variant : value) {
                if (!variant.is_string()) {
                    throw bad("'" + key + "': a list of variants holds only texts");
                }
            }
            entries.push_back(value.get<std::vector<std::string>>());
        } else if (value.is_array() && !value.empty()) {
            for (const auto& entry : value) {
                if (!entry.is_array() || entry.empty()) {
                    throw bad("'" + key + "': each entry is a non-empty list of texts");
                }
                for (const auto& variant : entry) {
                    if (!variant.is_string()) {
                        throw bad("'" + key + "': each entry is a non-empty list of texts");
                    }
                }
                entries.push_back(entry.get<std::vector<std::string>>());
            }
        } else {
            // Numbers, objects, null and the empty list [] end up here.
            throw bad("'" + key + "' needs a text, a list of variants or a list of entries");
        }
        Json values = Json::array();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The index is the entry's place in the list: [["a"], ["b", "c"]] gives "a" index 0,
            // and "b" and "c" together index 1.
            values.push_back(Json{{"Texts", entries[i]}, {"Index", static_cast<int>(i)}});
        }
        records.push_back(Json{{"Key", key}, {"Values", std::move(values)}});
    }
    return Json{{"Header", header}, {"_records", std::move(records)}};
}

// Claims picks the category files, Plan gathers them into one job per language, and Bake parses a
// job's inputs into its single output.
class TranslationModule final : public Module {
public:
    std::string_view Name() const override { return "translations"; }
    int Version() const override { return 1; }
    bool Claims(std::string_view relative) const override {
        // The order of the tests matters: LanguageAndCategory may only see a path whose start and
        // ending have been checked.
        return relative.starts_with(Root) && relative.ends_with(".json") &&
               !LanguageAndCategory(relative).first.empty();
    }
    std::vector<Job> Plan(PlanContext&, std::span<const std::string> claimed) override {
        // The map gathers a language's files even if they are not next to each other in the
        // claimed list, and puts the jobs in order of language name.
        std::map<std::string, Job> byLanguage;
        for (const auto& source : claimed) {
            const auto language = LanguageAndCategory(source).first;
            Job& job = byLanguage[language];
            job.Key = "translations " + language;
            // Inputs keep the order of the claimed list, and Bake writes the categories in that
            // same order.
            job.Inputs.emplace_back(source);
            job.Outputs = {"Data/translations_" + language + ".json"};
        }
        std::vector<Job> jobs;
        for (auto& [language, job] : byLanguage) {
            jobs.push_back(std::move(job));
        }
        return jobs;
    }
    void Bake(const Job& job, JobContext& context) const override {
        Json categories = Json::array();
        for (const auto& input : job.Inputs) {
            const std::string relative = input.generic_string();
            const std::string display = context.DisplayPath(relative);
            // The file name without its ending becomes the category's "Header".
            categories.push_back(ParseCategory(ReadFile(context.SourceDir() / input, display), display,
                                               LanguageAndCategory(relative).second));
        }
        context.Write(job.Outputs.front(), Json{{"_categories", std::move(categories)}}.dump());
    }
};

} // namespace

std::unique_ptr<Module> MakeTranslationModule() {
    return std::make_unique<TranslationModule>();
}

} // namespace Brindlemoor::Bake
