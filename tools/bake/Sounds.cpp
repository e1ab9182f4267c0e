// Sound effects: sound lists under sounds/ name clips made from recipes (shared ones in
// sounds/recipes/ or the list's own) with their parameters.

#include "bake/Modules.h"
#include "bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Brindlemoor::Bake {

namespace {

// Claimed files below this prefix hold shared recipes; the others are sound lists.
constexpr std::string_view Libraries = "sounds/recipes/";

// The name becomes a file name in the output folder, so slashes and dots are kept out.
bool IsClipName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

struct Clip {
    std::string Name;
    std::string RecipeId;
    ClipParameters Parameters;
    // Kept for the error about an unknown recipe, which is noticed only in Bake, after the list
    // has been read.
    int Line = 0;
};

struct SoundList {
    std::vector<Clip> Clips;
    std::map<std::string, Recipe> Recipes;
};

// Folds each byte in with an XOR and a multiplication modulo 2^64, so a name gives the same seed
// in each run. The cast to unsigned char keeps bytes above 127 from being sign-extended. A change
// here gives new seeds to the clips that state none.
std::uint64_t SeedOf(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// Reads the parameters of <sounds> or <sound>, combined with `base`.
ClipParameters ReadParameters(const XmlSource& source, pugi::xml_node node, const ClipParameters& base) {
    // Pitch and speed multiply, roughness and level add: a list with pitch 2 and level -6 and a
    // sound with pitch 1.5 and level 2 give pitch 3 and level -4. The limits on pitch and speed
    // hold for each attribute by itself, those on level for the sum.
    ClipParameters parameters = base;
    const double pitch = source.Number(node, "pitch", 1);
    const double speed = source.Number(node, "speed", 1);
    if (!(pitch >= 0.05 && pitch <= 20) || !(speed >= 0.05 && speed <= 20)) {
        throw source.Error(node, "pitch and speed must be between 0.05 and 20");
    }
    parameters.Pitch *= pitch;
    parameters.Speed *= speed;
    parameters.Roughness += source.Number(node, "roughness", 0);
    parameters.Level += source.Number(node, "level", 0);
    if (parameters.Level > 12 || parameters.Level < -40) {
        throw source.Error(node, "level must be between -40 and 12 dB");
    }
    return parameters;
}

SoundList ReadList(const XmlSource& source, const std::string& folder) {
    // Runs twice for a list, in Plan to learn the clip names and in Bake to render them, so both
    // passes have to get the same result from the same file. Recipe references are not looked up
    // here; a sound may come before the recipe it uses.
    const auto root = source.Root();
    if (std::string_view(root.name()) != "sounds") {
        throw source.Error(root, "a sound list's root is <sounds> (shared recipes go in sounds/recipes/)");
    }
    source.Allow(root, {"pitch", "speed", "roughness", "level"});
    const ClipParameters base = ReadParameters(source, root, {});
    SoundList list;
    std::set<std::string> names;
    for (auto child : root.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = child.name();
        if (kind == "recipe") {
            Recipe recipe = ReadRecipe(source, child);
            // Copied first, because the recipe is moved from in the call below and the error
            // message still needs its id.
            const std::string id = recipe.Id;
            if (!list.Recipes.emplace(id, std::move(recipe)).second) {
                throw source.Error(child, "recipe '" + id + "' is defined twice");
            }
        } else if (kind == "sound") {
            source.Allow(child, {"name", "recipe", "pitch", "speed", "roughness", "level", "seed"});
            Clip clip;
            clip.Name = source.RequiredText(child, "name");
            clip.RecipeId = source.RequiredText(child, "recipe");
            clip.Line = source.Line(child);
            if (!IsClipName(clip.Name)) {
                throw source.Error(child,
                                   "a sound's name uses letters, digits, '_' and '-': '" + clip.Name + "'");
            }
            if (!names.insert(clip.Name).second) {
                throw source.Error(child, "sound '" + clip.Name + "' is named twice");
            }
            clip.Parameters = ReadParameters(source, child, base);
            const auto seed = source.Number(child, "seed");
            if (seed && (*seed < 0 || *seed != std::floor(*seed))) {
                throw source.Error(child, "'seed' must be a whole number");
            }
            // The test is for a given value, not a nonzero one, so a seed of 0 counts. Otherwise
            // the seed comes from a text such as 'Sounds/ui/click', and renaming or moving the
            // clip changes it.
            clip.Parameters.Seed =
                seed ? static_cast<std::uint64_t>(*seed) : SeedOf(folder + "/" + clip.Name);
            list.Clips.push_back(std::move(clip));
        } else {
            throw source.Error(child, "unknown element <" + std::string(kind) + "> in <sounds>");
        }
    }
    return list;
}

struct Library {
    std::map<std::string, Recipe> Recipes;
};

// Plan has to run before Bake, as it fills Shared with the recipes that Bake looks up.
class SoundModule final : public Module {
public:
    std::string_view Name() const override { return "sound"; }
    int Version() const override { return 2; }
    bool Claims(std::string_view relative) const override {
        return relative.starts_with("sounds/") && relative.ends_with(".xml");
    }

    std::vector<Job> Plan(PlanContext& context, std::span<const std::string> claimed) override {
        auto library = std::make_shared<Library>();
        std::vector<std::filesystem::path> libraryFiles;
        for (const auto& source : claimed) {
            if (!source.starts_with(Libraries)) {
                continue;
            }
            // Listed before parsing and later added to the inputs of each job, since any list may
            // use any shared recipe.
            libraryFiles.emplace_back(source);
            const std::string display = context.DisplayPath(source);
            try {
                XmlSource xml(ReadFile(context.SourceDir() / source, display), display);
                const auto root = xml.Root();
                if (std::string_view(root.name()) != "recipes") {
                    throw xml.Error(root, "a recipe file's root is <recipes>");
                }
                xml.Allow(root, {});
                for (auto child : root.children()) {
                    if (child.type() != pugi::node_element) {
                        continue;
                    }
                    if (std::string_view(child.name()) != "recipe") {
                        throw xml.Error(child,
                                        "unknown element <" + std::string(child.name()) + "> in <recipes>");
                    }
                    Recipe recipe = ReadRecipe(xml, child);
                    const std::string id = recipe.Id;
                    // One map serves all library files, so the same id in two files is an error
                    // too. Recipes read before an error stay in the library.
                    if (!library->Recipes.emplace(id, std::move(recipe)).second) {
                        throw xml.Error(child, "recipe '" + id + "' is defined twice");
                    }
                }
            } catch (const BakeError& error) {
                context.Fail(error);
            }
        }
        // Set only after all library files are read; from here on the recipes are reached through
        // a pointer to const.
        Shared = library;

        std::vector<Job> jobs;
        for (const auto& source : claimed) {
            if (source.starts_with(Libraries)) {
                continue;
            }
            const std::string display = context.DisplayPath(source);
            const std::string folder = Folder(source);
            try {
                XmlSource xml(ReadFile(context.SourceDir() / source, display), display);
                const SoundList list = ReadList(xml, folder);
                Job job{source, {source}, {}, {}};
                job.Inputs.insert(job.Inputs.end(), libraryFiles.begin(), libraryFiles.end());
                for (const auto& clip : list.Clips) {
                    // These names have to match the ones Bake writes; both are built from Folder
                    // and the clip's name.
                    job.Outputs.push_back(folder + "/" + clip.Name + ".ogg");
                }
                jobs.push_back(std::move(job));
            } catch (const BakeError& error) {
                context.Fail(error);
            }
        }
        return jobs;
    }

    void Bake(const Job& job, JobContext& context) const override {
        const std::string display = context.DisplayPath(job.Key);
        XmlSource xml(ReadFile(context.SourceDir() / job.Key, display), display);
        const std::string folder = Folder(job.Key);
        const SoundList list = ReadList(xml, folder);
        for (const auto& clip : list.Clips) {
            const Recipe* recipe = nullptr;
            // The list's own recipe wins over a shared one with the same id.
            if (auto local = list.Recipes.find(clip.RecipeId); local != list.Recipes.end()) {
                recipe = &local->second;
            } else if (auto shared = Shared->Recipes.find(clip.RecipeId); shared != Shared->Recipes.end()) {
                recipe = &shared->second;
            }
            if (!recipe) {
                throw BakeError(display, clip.Line, "unknown recipe '" + clip.RecipeId + "'");
            }
            const Sound sound = Render(*recipe, clip.Parameters);
            context.Write(folder + "/" + clip.Name + ".ogg", EncodeOgg(sound, 0.4f));
        }
    }

private:
    // "sounds/Enemies/Fox/voice.xml" gives "Sounds/Enemies/Fox".
    static std::string Folder(const std::string& source) {
        // For a list directly in sounds/ the middle piece is empty: 'sounds/ui.xml' gives
        // 'Sounds'. The list's file name does not enter the path.
        const auto slash = source.rfind('/');
        return "Sounds" +
               source.substr(std::string_view("sounds").size(), slash - std::string_view("sounds").size());
    }

    // Starts as an empty library, so a lookup before Plan finds nothing instead of following a
    // null pointer.
    std::shared_ptr<const Library> Shared = std::make_shared<Library>();
};

} // namespace

std::unique_ptr<Module> MakeSoundModule() {
    return std::make_unique<SoundModule>();
}

} // namespace Brindlemoor::Bake
