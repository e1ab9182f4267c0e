// Animation controllers: the graphs, clip sets and controllers under animations/, checked against the
// parts of the puppets they move and written where the game loads them (docs/assets.md, "Animations").
//
//   animations/graphs/GROUP.xml     the state graph of a creature group (heroes, enemies)
//   animations/plans/PLAN.xml       the clips of a body plan
//   animations/FOLDER/NAME.xml      a creature's own clips, over its plan's (Heroes/Mouse.xml)
//   animations/**/NAME.xml          any other file: a whole controller (Objects/chest_0.xml)
//
// A creature NAME of creatures/GROUP with the graph named G gives
// Animations/FOLDER/NAME/G_name.xml (name in lower case): Animations/Heroes/Mouse/hero_mouse.

#include "bake/Modules.h"
#include "bake/Xml.h"
#include "engine/animation/AnimationFormat.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace Brindlemoor::Bake {

namespace {

// Ends in a slash, since paths are built by plain concatenation and Claims must not match a
// sibling folder whose name merely starts the same.
constexpr std::string_view Root = "animations/";

// The parameter is an unsigned char because tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Carries file, line and reason over, so that an error of the engine's reader points at the source
// just like the bake's own.
BakeError FromFormat(const Engine::FormatError& error) {
    return {error.File, error.Line, error.Reason};
}

// The parts and slots of a puppet source: every <g> with an id and a data-pivot is a part.
struct PuppetParts {
    // In document order, which is the order error messages list them in.
    std::vector<std::string> Parts;
    // Several parts may share a slot, so this can hold fewer names than Parts.
    std::set<std::string> Slots;
};

// Walks the tree with a stack of its own instead of recursion. Groups that are not parts are still
// searched, so a part may sit at any depth.
PuppetParts ReadPuppetParts(const std::string& text, const std::string& display) {
    const XmlSource source(text, display);
    PuppetParts found;
    std::vector<pugi::xml_node> pending{source.Root()};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        if (std::string_view(node.name()) == "g" && node.attribute("id") && node.attribute("data-pivot")) {
            found.Parts.emplace_back(node.attribute("id").value());
            // A part without data-slot is its own slot: id "hand_l" with data-slot "hand" gives
            // the slot "hand", and without it "hand_l".
            found.Slots.insert(node.attribute("data-slot") ? node.attribute("data-slot").value()
                                                           : node.attribute("id").value());
        }
        std::vector<pugi::xml_node> children;
        for (auto child : node.children()) {
            if (child.type() == pugi::node_element) {
                children.push_back(child);
            }
        }
        // Pushed in reverse so that the first child is popped next, which keeps Parts in document
        // order.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found;
}

// Every part a clip keys, shows, hides or swaps must be the puppet's, unless the clip says it is optional;
// so must both parts of an attachment.
void CheckParts(const Engine::Controller& controller, const PuppetParts& puppet,
                const std::string& puppetShown) {
    // A list such as "body, head, tail", shown in the errors so that a misspelt name can be
    // corrected from the message.
    std::string known;
    for (const auto& part : puppet.Parts) {
        known += (known.empty() ? "" : ", ") + part;
    }
    auto has = [&](const std::string& part) {
        return std::find(puppet.Parts.begin(), puppet.Parts.end(), part) != puppet.Parts.end();
    };
    for (const auto& attachment : controller.Attachments) {
        // Attachments have no optional parts: both ends must exist.
        for (const auto& part : {attachment.Part, attachment.To}) {
            if (!has(part)) {
                throw BakeError(attachment.Origin, attachment.Line,
                                "attaches part '" + part + "', which " + puppetShown +
                                    " does not have (its parts: " + known + ")");
            }
        }
    }
    for (const auto& clip : controller.Clips) {
        for (const auto& part : clip.PartsUsed()) {
            const bool optional = std::find(clip.OptionalParts.begin(), clip.OptionalParts.end(), part) !=
                                  clip.OptionalParts.end();
            if (!optional &&
                std::find(puppet.Parts.begin(), puppet.Parts.end(), part) == puppet.Parts.end()) {
                throw BakeError(clip.Origin, clip.Line,
                                "clip '" + clip.Name + "' moves part '" + part + "', which " + puppetShown +
                                    " does not have (its parts: " + known + ")");
            }
        }
        // A Variant switch names a slot, not a part, so it is looked up among the slots; the other
        // kinds of switch are passed over here.
        for (const auto& change : clip.Switches) {
            if (change.What == Engine::SwitchKey::Kind::Variant && !puppet.Slots.contains(change.Part)) {
                throw BakeError(clip.Origin, clip.Line,
                                "clip '" + clip.Name + "' swaps slot '" + change.Part + "', which " +
                                    puppetShown + " does not have");
            }
        }
    }
}

// The puppet source behind a puppet's asset path, given the creature rosters.
std::string PuppetSource(std::string_view assetPath,
                         const std::map<std::string, std::string>& creatureSources) {
    // Creatures come first because their SVG lies beside the roster, not under puppets/ where the
    // rule below would look.
    if (const auto found = creatureSources.find(std::string(assetPath)); found != creatureSources.end()) {
        return found->second;
    }
    // Any other puppet is found by its path: Animations/Objects/chest/puppet comes from
    // puppets/Objects/chest.svg.
    constexpr std::string_view Prefix = "Animations/";
    constexpr std::string_view Suffix = "/puppet";
    if (assetPath.starts_with(Prefix) && assetPath.ends_with(Suffix)) {
        return "puppets/" +
               std::string(
                   assetPath.substr(Prefix.size(), assetPath.size() - Prefix.size() - Suffix.size())) +
               ".svg";
    }
    // Empty means that no source is known for the path; Plan turns that into an error.
    return {};
}

// Plan turns the claimed files into jobs and Bake carries out one of them. There are two kinds,
// told apart by the "creature " at the start of the key. The order of Inputs is a contract between
// the two methods: for a creature the graph, its one or two clip files and last the SVG; for a
// whole controller its own file and then, if it names a puppet, the SVG. A change to the order in
// Plan must be matched in Bake and BakeCreature.
class AnimationModule final : public Module {
public:
    std::string_view Name() const override { return "animation"; }
    int Version() const override { return 1; }
    bool Claims(std::string_view relative) const override {
        return relative.starts_with(Root) && relative.ends_with(".xml");
    }

    // Goes over the rosters first and then over the claimed files they left. An error is handed to
    // the context and the loop moves on, so one run can report several broken sources.
    std::vector<Job> Plan(PlanContext& context, std::span<const std::string> claimed) override {
        const std::set<std::string> sources(claimed.begin(), claimed.end());
        std::vector<Job> jobs;
        // The claimed files that creatures take; the second loop treats the rest as whole
        // controllers.
        std::set<std::string> used;
        std::map<std::string, std::string> creaturePuppets; // puppet asset path -> creature SVG
        for (const auto& roster : context.AllSources()) {
            // Exactly two slashes means creatures/GROUP/roster.txt; a roster in a deeper folder is
            // passed over.
            if (!roster.starts_with("creatures/") || !roster.ends_with("/roster.txt") ||
                std::count(roster.begin(), roster.end(), '/') != 2) {
                continue;
            }
            // From creatures/heroes/roster.txt this gives the folder creatures/heroes and the
            // group heroes.
            const std::string folder = roster.substr(0, roster.rfind('/'));
            const std::string group = folder.substr(folder.rfind('/') + 1);
            std::vector<RosterEntry> entries;
            try {
                entries = ReadRoster(ReadFile(context.SourceDir() / roster, context.DisplayPath(roster)),
                                     context.DisplayPath(roster));
            } catch (const BakeError&) {
                continue; // the puppet step reports a broken roster
            }
            if (entries.empty()) {
                continue;
            }
            const std::string assetFolder = CreatureGroupFolder(group);
            const std::string graph = std::string(Root) + "graphs/" + group + ".xml";
            // A group without a graph has no animation step of its own (yet): its puppets bake alone.
            if (!sources.contains(graph)) {
                continue;
            }
            // Marked before it is read: a graph that fails below is then not reported a second
            // time as a file nobody uses.
            used.insert(graph);
            std::string graphName;
            try {
                const XmlSource source(ReadFile(context.SourceDir() / graph, context.DisplayPath(graph)),
                                       context.DisplayPath(graph));
                // Needed while planning, because the graph's name is part of each output path.
                graphName = source.RequiredText(source.Root(), "name");
            } catch (const BakeError& error) {
                context.Fail(error);
                continue;
            }
            // Swaps the asset root for the source root: Animations/Heroes becomes
            // animations/Heroes.
            const std::string clipFolder =
                std::string(Root) + assetFolder.substr(std::string("Animations/").size());
            for (const auto& entry : entries) {
                const std::string svg = folder + "/" + entry.Name + ".svg";
                // Noted before the clips are checked, so a controller that names this puppet still
                // finds it when the creature itself fails.
                creaturePuppets[assetFolder + "/" + entry.Name + "/puppet"] = svg;
                const std::string plan = std::string(Root) + "plans/" + entry.BodyPlan + ".xml";
                const std::string own = clipFolder + "/" + entry.Name + ".xml";
                Job job{"creature " + folder + "/" + entry.Name, {graph}, {}, "plan " + entry.BodyPlan};
                // The plan goes before the creature's own file, and BakeCreature relies on it: for
                // clips of the same name the later file wins.
                for (const auto& clips : {plan, own}) {
                    if (sources.contains(clips)) {
                        job.Inputs.emplace_back(clips);
                        used.insert(clips);
                    }
                }
                // One input is the graph alone. Either clip file is enough, so only a creature
                // with neither fails.
                if (job.Inputs.size() == 1) {
                    context.Fail(BakeError(context.DisplayPath(roster), entry.Line,
                                           entry.Name + " has no clips: write " + plan + " or " + own));
                    continue;
                }
                // Added after the count above, which would otherwise take it for a clip file, and
                // last, where BakeCreature expects it.
                job.Inputs.emplace_back(svg);
                job.Outputs.push_back(assetFolder + "/" + entry.Name + "/" + graphName + "_" +
                                      Lower(entry.Name) + ".xml");
                jobs.push_back(std::move(job));
            }
        }
        // Everything else is a whole controller of its own.
        for (const auto& source : claimed) {
            if (used.contains(source)) {
                continue;
            }
            const std::string display = context.DisplayPath(source);
            // Graphs and plans are not controllers, so a leftover one is an error, for instance a
            // plan whose name matches no roster entry.
            if (source.starts_with(std::string(Root) + "graphs/") ||
                source.starts_with(std::string(Root) + "plans/")) {
                context.Fail(BakeError(display, 0, "no creature group or body plan uses this file"));
                continue;
            }
            // The key is the source path, which starts with "animations/" and so cannot be
            // mistaken for a creature's key.
            Job job{source, {source}, {"Animations/" + StemBelow(Root, source) + ".xml"}, {}};
            // The file is opened already here because the puppet it names decides whether the job
            // has a second input.
            try {
                const XmlSource xml(ReadFile(context.SourceDir() / source, display), display);
                if (std::string_view(xml.Root().name()) != "controller") {
                    throw xml.Error(xml.Root(),
                                    "a file here must be a <controller> (or the clips of a creature)");
                }
                // A missing attribute reads as empty in pugixml: such a controller gets no SVG,
                // and Bake skips the check of its parts.
                if (const std::string puppet = xml.Root().attribute("puppet").value(); !puppet.empty()) {
                    const std::string svg = PuppetSource(puppet, creaturePuppets);
                    // The binary search needs AllSources to be sorted.
                    if (svg.empty() ||
                        !std::binary_search(context.AllSources().begin(), context.AllSources().end(), svg)) {
                        throw xml.Error(xml.Root(), "no puppet source for '" + puppet + "'");
                    }
                    job.Inputs.emplace_back(svg);
                }
            } catch (const BakeError& error) {
                context.Fail(error);
                continue;
            }
            jobs.push_back(std::move(job));
        }
        // Makes the order of the jobs depend on their keys alone, not on the order of rosters and
        // their entries.
        std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.Key < b.Key; });
        return jobs;
    }

    // A whole controller is parsed only to check it; what is written is its source text,
    // unchanged. A creature's controller is put together from several files instead.
    void Bake(const Job& job, JobContext& context) const override {
        auto read = [&](const std::filesystem::path& relative) {
            return ReadFile(context.SourceDir() / relative, context.DisplayPath(relative.generic_string()));
        };
        if (job.Key.starts_with("creature ")) {
            BakeCreature(job, context, read);
            return;
        }
        const std::string display = context.DisplayPath(job.Key);
        const std::string text = read(job.Inputs.front());
        try {
            const Engine::Controller controller = Engine::ReadController(text, display);
            // The second input is there only when Plan found a puppet attribute.
            if (job.Inputs.size() > 1) {
                const auto svg = job.Inputs[1].generic_string();
                CheckParts(controller, ReadPuppetParts(read(svg), context.DisplayPath(svg)), svg);
            }
        } catch (const Engine::FormatError& error) {
            throw FromFormat(error);
        }
        context.Write(job.Outputs.front(), text);
    }

private:
    // Works in two passes over the same texts. The engine's reader first merges them into one
    // Controller, which is linked and checked against the puppet; then pugixml copies their
    // elements into the document that is written. Read is a template parameter because the reader
    // passed in is a lambda.
    template <class Read> static void BakeCreature(const Job& job, JobContext& context, Read& read) {
        const auto graphPath = job.Inputs.front().generic_string();
        const auto svgPath = job.Inputs.back().generic_string();
        // All inputs but the first and the last: from graph, plan, own file and SVG this keeps the
        // plan and the own file.
        const std::vector<std::filesystem::path> clipFiles(job.Inputs.begin() + 1, job.Inputs.end() - 1);
        const std::string graphShown = context.DisplayPath(graphPath);
        // The puppet's asset path sits beside the controller.
        const std::string output = job.Outputs.front();
        // Animations/Heroes/Mouse/hero_mouse.xml gives Animations/Heroes/Mouse/puppet, the same
        // path Plan uses as its key for the creature's SVG.
        const std::string puppet = output.substr(0, output.rfind('/')) + "/puppet";

        Engine::Controller controller;
        const std::string graphText = read(graphPath);
        std::vector<std::string> clipTexts;
        try {
            // Each call adds to the same controller, so the documents are read in order of
            // precedence: graph, plan, creature.
            if (Engine::ReadAnimationDocument(graphText, graphShown, controller) !=
                Engine::AnimationDocument::Graph) {
                throw BakeError(graphShown, 1, "a state graph must be a <graph>");
            }
            for (const auto& file : clipFiles) {
                const std::string shown = context.DisplayPath(file.generic_string());
                clipTexts.push_back(read(file));
                if (Engine::ReadAnimationDocument(clipTexts.back(), shown, controller) !=
                    Engine::AnimationDocument::Clips) {
                    throw BakeError(shown, 1, "clips must be a <clips> document");
                }
            }
            controller.Puppet = puppet;
            // Linked once the graph and the clip files are all in, since they belong to one
            // controller.
            controller.Link(graphShown);
        } catch (const Engine::FormatError& error) {
            throw FromFormat(error);
        }
        CheckParts(controller, ReadPuppetParts(read(svgPath), context.DisplayPath(svgPath)), svgPath);

        // The baked controller: the graph's elements, then the constants and clips of the plan and the
        // creature, the creature's clips replacing the plan's of the same name.
        pugi::xml_document graph;
        graph.load_buffer(graphText.data(), graphText.size());
        pugi::xml_document baked;
        pugi::xml_node root = baked.append_child("controller");
        for (auto attribute : graph.document_element().attributes()) {
            root.append_copy(attribute);
        }
        root.append_attribute("puppet") = puppet.c_str();
        // Only elements are taken over; comments between them stay in the source.
        for (auto child : graph.document_element().children()) {
            if (child.type() == pugi::node_element) {
                root.append_copy(child);
            }
        }
        // These must outlive the loops below, because pugixml nodes are handles into the document
        // that owns them.
        std::vector<pugi::xml_document> documents(clipTexts.size());
        std::map<std::string, std::size_t> lastOwner; // clip name -> the file whose clip wins
        for (std::size_t index = 0; index < clipTexts.size(); ++index) {
            documents[index].load_buffer(clipTexts[index].data(), clipTexts[index].size());
            for (auto clip : documents[index].document_element().children("clip")) {
                // A later file overwrites the index: with "walk" in the plan (0) and in the
                // creature's file (1), the entry ends as 1.
                lastOwner[clip.attribute("name").value()] = index;
            }
        }
        for (const auto& document : documents) {
            for (auto constant : document.document_element().children("constant")) {
                root.append_copy(constant);
            }
        }
        // The attachments in force, once each (a creature's own replace its plan's).
        for (const auto& attachment : controller.Attachments) {
            // Built from the merged controller and not copied from the files, because the merge
            // has already settled which attachments hold.
            pugi::xml_node node = root.append_child("attach");
            node.append_attribute("part") = attachment.Part.c_str();
            node.append_attribute("to") = attachment.To.c_str();
        }
        for (std::size_t index = 0; index < documents.size(); ++index) {
            for (auto clip : documents[index].document_element().children("clip")) {
                // With "walk" in both files the plan's copy is skipped and the creature's is
                // written; a clip found in the plan alone keeps index 0 and stays.
                if (lastOwner[clip.attribute("name").value()] == index) {
                    root.append_copy(clip);
                }
            }
        }
        std::ostringstream text;
        baked.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
        // What the game will read must read back the same way.
        try {
            (void)Engine::ReadController(text.str(), output);
        } catch (const Engine::FormatError& error) {
            throw BakeError(graphShown, 0,
                            std::string("the baked controller does not read back: ") + error.what());
        }
        // Reached only after the text has been read back, so a controller the engine refuses is
        // not written.
        context.Write(output, text.str());
    }
};

} // namespace

// The class is local to this file, so this is how the rest of the baker gets one; the caller owns
// it.
std::unique_ptr<Module> MakeAnimationModule() {
    return std::make_unique<AnimationModule>();
}

} // namespace Brindlemoor::Bake
