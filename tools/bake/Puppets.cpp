// Puppets: rigid parts of one SVG, each rendered alone, trimmed and packed into one atlas, with a
// JSON of their rectangles, pivots, hierarchy and drawing order. Creatures are puppets named in a
// roster with their body plan.

#include "bake/JsonOut.h"
#include "bake/Modules.h"
#include "bake/Svg.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace Brindlemoor::Bake {

namespace {

constexpr double PixelsPerUnit = 108;
// Parts may reach this far (in user units) beyond the viewBox, which only frames the editing.
constexpr double Margin = 4096;

// Tests explicit ASCII ranges, so the result does not depend on the locale, and refuses an empty
// string.
bool IsName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

bool IsStructural(std::string_view name) {
    return name == "style" || name == "defs" || name == "title" || name == "desc" || name == "metadata";
}

// One node of the part tree. Parent and Children are indices into PuppetReader::Parts, not
// pointers, because that vector grows while the tree is read. Node is a handle into the
// XmlSource's document and is good only while that source lives.
struct Part {
    std::string Id;
    int Parent = -1;
    pugi::xml_node Node;
    double PivotX = 0, PivotY = 0;
    std::string Slot, Variant;
    std::vector<int> Children;
    // Place in the drawing order of the whole puppet; a higher number lies in front.
    int Order = 0;
    bool Visible = true;
};

// The constructor does all the work: it checks the document, collects the parts, numbers them and
// settles the slots, throwing at the first error. The source is kept by reference and has to
// outlive the reader.
class PuppetReader {
public:
    explicit PuppetReader(const XmlSource& source) : Source(source) {
        const auto root = source.Root();
        (void)ViewBox(source);
        // Ids have to be unique because parts are later found by id alone, both in the renderer
        // and in the copies made by documentFor.
        std::set<std::string> ids;
        CheckIds(root, ids);
        CheckDataAttributes(source, root, [&](pugi::xml_node node, std::string_view name) {
            if (node == root) {
                return name == "data-density";
            }
            return std::string_view(node.name()) == "g" &&
                   (name == "data-pivot" || name == "data-slot" || name == "data-variant");
        });
        for (auto child : root.children()) {
            if (child.type() != pugi::node_element || IsStructural(child.name())) {
                continue;
            }
            if (std::string_view(child.name()) != "g") {
                throw source.Error(child, "drawing outside any part: <" + std::string(child.name()) + ">");
            }
            if (!child.attribute("id")) {
                throw source.Error(child, "a part <g> needs an id");
            }
            if (!child.attribute("data-pivot")) {
                throw source.Error(child, "part '" + std::string(child.attribute("id").value()) +
                                              "' needs data-pivot");
            }
            Collect(child, -1);
        }
        if (Parts.empty()) {
            throw source.Error(root, "a puppet needs at least one part: <g id=... data-pivot=\"x y\">");
        }
        // One counter runs through all top-level parts, so the numbers have no gaps or repeats,
        // and a later top-level part lies in front of an earlier one and everything below it.
        int next = 0;
        for (std::size_t i = 0; i < Parts.size(); ++i) {
            if (Parts[i].Parent < 0) {
                AssignOrder(static_cast<int>(i), next);
            }
        }
        CheckSlots();
    }

    std::vector<Part> Parts;

private:
    void CheckIds(pugi::xml_node node, std::set<std::string>& ids) {
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (auto id = child.attribute("id"); id && !ids.insert(id.value()).second) {
                throw Source.Error(child, "repeated id '" + std::string(id.value()) + "'");
            }
            CheckIds(child, ids);
        }
    }

    void Collect(pugi::xml_node node, int parent) {
        const std::string id = node.attribute("id").value();
        if (!IsName(id)) {
            throw Source.Error(node, "a part's id uses letters, digits, '_' and '-': '" + id + "'");
        }
        // Both callers have already seen data-pivot on this node; the unchecked dereference relies
        // on it.
        const auto pivot = *Source.Pair(node, "data-pivot");
        Part part{.Id = id, .Parent = parent, .Node = node, .PivotX = pivot.first, .PivotY = pivot.second};
        part.Slot = node.attribute("data-slot").value();
        part.Variant = node.attribute("data-variant").value();
        if (!part.Variant.empty() && part.Slot.empty()) {
            throw Source.Error(node, "data-variant needs data-slot");
        }
        // In a slot the id stands in for a missing variant: id 'eyes-open' in slot 'eyes' gets the
        // variant 'eyes-open'.
        if (!part.Slot.empty() && part.Variant.empty()) {
            part.Variant = id;
        }
        const int index = static_cast<int>(Parts.size());
        // The part has to be in the vector before its children are collected, since they add
        // themselves to it by index. The recursion may reallocate the vector, so no reference is
        // kept across it.
        Parts.push_back(std::move(part));
        if (parent >= 0) {
            Parts[static_cast<std::size_t>(parent)].Children.push_back(index);
        }
        CollectBelow(node, index);
    }

    // Finds child parts anywhere below `node` that are not inside another part.
    void CollectBelow(pugi::xml_node node, int owner) {
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            // A g without data-pivot is transparent: an arm part inside a plain g inside a body
            // part becomes a child of the body.
            if (std::string_view(child.name()) == "g" && child.attribute("data-pivot")) {
                if (!child.attribute("id")) {
                    throw Source.Error(child, "a part <g> needs an id");
                }
                Collect(child, owner);
            } else {
                // Without data-pivot the element is no part, so these attributes would be dropped
                // in silence.
                if (child.attribute("data-slot") || child.attribute("data-variant")) {
                    throw Source.Error(child, "data-slot and data-variant belong on a part with data-pivot");
                }
                CollectBelow(child, owner);
            }
        }
    }

    // Document position of the first element a part draws itself, outside its child parts.
    static std::optional<std::ptrdiff_t> FirstOwnDrawing(pugi::xml_node node) {
        // The result is an offset into the parsed text, so it can be compared with the offset of a
        // child part. Plain groups are searched for their first shape. No value means that the
        // part only holds other parts.
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element || IsStructural(child.name())) {
                continue;
            }
            if (std::string_view(child.name()) == "g") {
                if (child.attribute("data-pivot")) {
                    continue;
                }
                if (auto inner = FirstOwnDrawing(child)) {
                    return inner;
                }
                continue;
            }
            return child.offset_debug();
        }
        return std::nullopt;
    }

    // Child parts before the part's own first drawing go behind it; the rest in front.
    void AssignOrder(int index, int& next) {
        // With a child tail, then the part's own shape, then a child head, tail gets 0, the part 1
        // and head 2. Each call numbers a whole subtree, so parts below tail also lie behind. A
        // part with no drawing of its own is numbered before all its children.
        Part& part = Parts[static_cast<std::size_t>(index)];
        const auto own = FirstOwnDrawing(part.Node);
        const auto children = part.Children;
        std::size_t c = 0;
        if (own) {
            for (; c < children.size() &&
                   Parts[static_cast<std::size_t>(children[c])].Node.offset_debug() < *own;
                 ++c) {
                AssignOrder(children[c], next);
            }
        }
        Parts[static_cast<std::size_t>(index)].Order = next++;
        for (; c < children.size(); ++c) {
            AssignOrder(children[c], next);
        }
    }

    // The first part of a slot in document order is marked visible and the later ones hidden.
    // Parents are compared by index, so top-level parts, which all have -1, can share a slot too.
    void CheckSlots() {
        std::map<std::string, int> parentOfSlot;
        for (auto& part : Parts) {
            if (part.Slot.empty()) {
                continue;
            }
            auto [it, first] = parentOfSlot.emplace(part.Slot, part.Parent);
            if (!first && it->second != part.Parent) {
                throw Source.Error(part.Node, "the parts of slot '" + part.Slot + "' must share a parent");
            }
            part.Visible = first;
        }
    }

    const XmlSource& Source;
};

// Renders the parts and writes the atlas and the JSON.
void BakePuppet(const std::string& sourceRelative, const std::string& bodyPlan, const Job& job,
                JobContext& context) {
    const std::string display = context.DisplayPath(sourceRelative);
    const auto file = context.SourceDir() / sourceRelative;
    XmlSource source(ReadFile(file, display), display);
    const PuppetReader reader(source);
    const auto& parts = reader.Parts;
    const Box view = ViewBox(source);
    const double density = source.Number(source.Root(), "data-density", 1.0);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(density > 0 && density <= 4)) {
        throw source.Error(source.Root(), "data-density must be above 0 and at most 4");
    }
    const double scale = density * context.Options().Scale;

    // Every part is drawn in a document whose viewBox reaches far beyond the drawing, so that nothing
    // is cropped; a part with child parts is drawn from a copy without them.
    const Box big{view.X - Margin, view.Y - Margin, view.Width + 2 * Margin, view.Height + 2 * Margin};
    // The viewport has the proportions of the viewBox, so user units become pixels by scale alone,
    // without centring. For a viewBox of 0 0 512 512 at scale 2, big starts at -4096 and is 8704
    // wide, and user x 100 lands at pixel (100 + 4096) * 2 = 8392.
    const double viewportWidth = big.Width * scale, viewportHeight = big.Height * scale;
    auto documentFor = [&](const Part* withoutChildrenOf) {
        pugi::xml_document copy;
        copy.append_copy(source.Root());
        auto root = copy.document_element();
        root.remove_attribute("width");
        root.remove_attribute("height");
        root.remove_attribute("viewBox");
        root.append_attribute("viewBox") = (std::to_string(big.X) + " " + std::to_string(big.Y) + " " +
                                            std::to_string(big.Width) + " " + std::to_string(big.Height))
                                               .c_str();
        if (withoutChildrenOf) {
            std::set<std::string> children;
            for (int c : withoutChildrenOf->Children) {
                children.insert(parts[static_cast<std::size_t>(c)].Id);
            }
            // Part::Node belongs to the source document, so the nodes are found again by id in the
            // copy. Child parts of one owner never lie inside each other, so removing one leaves
            // the other handles valid.
            std::vector<pugi::xml_node> doomed;
            for (const auto& id : children) {
                doomed.push_back(
                    root.find_node([&](pugi::xml_node n) { return n.attribute("id").value() == id; }));
            }
            for (auto node : doomed) {
                node.parent().remove_child(node);
            }
        }
        // The raw format adds no line breaks or indentation, which could show up as spaces inside
        // text elements.
        std::ostringstream text;
        copy.save(text, "", pugi::format_raw);
        return std::move(text).str();
    };
    SvgRenderer shared(documentFor(nullptr), file, display);

    struct Cut {
        std::optional<PixelRect> Rect; // in viewport pixels
        Image Pixels;
    };
    std::vector<Cut> cuts(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        std::unique_ptr<SvgRenderer> own;
        if (!part.Children.empty()) {
            own = std::make_unique<SvgRenderer>(documentFor(&part), file, display);
        }
        const SvgRenderer& renderer = own ? *own : shared;
        const auto ink = renderer.InkBounds(part.Id, viewportWidth, viewportHeight);
        // A part may be a bare joint without any drawing. It gets no atlas place but still a JSON
        // entry, since its children refer to it.
        if (!ink) {
            continue;
        }
        // librsvg's ink bounds approximate joins and caps: render with a margin, then trim to the pixels.
        constexpr int margin = 4;
        // Rounds outward before adding the margin: ink from 10.3 to 30.8 gives left 10 - 4 = 6,
        // right 31 + 4 = 35 and a width of 29.
        const int left = static_cast<int>(std::floor(ink->X)) - margin,
                  top = static_cast<int>(std::floor(ink->Y)) - margin;
        const int width = static_cast<int>(std::ceil(ink->X + ink->Width)) + margin - left;
        const int height = static_cast<int>(std::ceil(ink->Y + ink->Height)) + margin - top;
        Image image =
            renderer.RenderElement(part.Id, viewportWidth, viewportHeight, left, top, width, height);
        // Opaque bounds count from the corner of the small image; adding left and top leads back
        // to viewport pixels. A fully transparent part ends up like one without ink.
        if (auto opaque = OpaqueBounds(image)) {
            cuts[i].Pixels = Crop(image, *opaque);
            cuts[i].Rect = PixelRect{left + opaque->X, top + opaque->Y, opaque->Width, opaque->Height};
        }
    }

    std::vector<std::pair<int, int>> sizes;
    std::vector<Image> images;
    // Maps a part to its index in sizes and images, which hold drawn parts only: with three parts
    // and the middle one empty it is 0, -1, 1. Compose matches places and images by that index.
    std::vector<int> slotOf(parts.size(), -1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (cuts[i].Rect) {
            slotOf[i] = static_cast<int>(sizes.size());
            sizes.emplace_back(cuts[i].Rect->Width, cuts[i].Rect->Height);
            images.push_back(std::move(cuts[i].Pixels));
        }
    }
    // Trimming leaves drawn pixels right at the edge of a rectangle, so this gap of 2 pixels is
    // what separates neighbours in the atlas.
    const Packing packing = PackRows(sizes, 2);

    // Entries follow the order of Parts, so a parent is listed before its children.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        const Part* parent = part.Parent >= 0 ? &parts[static_cast<std::size_t>(part.Parent)] : nullptr;
        nlohmann::ordered_json entry;
        entry["name"] = part.Id;
        entry["parent"] = parent ? nlohmann::ordered_json(parent->Id) : nlohmann::ordered_json(nullptr);
        entry["order"] = part.Order;
        // Relative to the parent's pivot, in user units: a parent at (50, 80) and a child at (60,
        // 70) give (10, -10). A top-level part keeps its position in the drawing.
        entry["pivot"] = {Tidy(part.PivotX - (parent ? parent->PivotX : 0)),
                          Tidy(part.PivotY - (parent ? parent->PivotY : 0))};
        if (cuts[i].Rect) {
            const auto& rect = *cuts[i].Rect;
            // Undoes the viewport mapping, then measures from the part's own pivot: pixel 8392 at
            // scale 2 with big.X of -4096 is user x 100, and a pivot at 90 makes the offset 10.
            entry["offset"] = {Tidy(rect.X / scale + big.X - part.PivotX),
                               Tidy(rect.Y / scale + big.Y - part.PivotY)};
            entry["size"] = {Tidy(rect.Width / scale), Tidy(rect.Height / scale)};
            const auto& place = packing.Places[static_cast<std::size_t>(slotOf[i])];
            entry["atlas"] = {place.X, place.Y, place.Width, place.Height};
        } else {
            entry["offset"] = {0, 0};
            entry["size"] = {0, 0};
            entry["atlas"] = nullptr;
        }
        entry["slot"] =
            part.Slot.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(part.Slot);
        entry["variant"] =
            part.Variant.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(part.Variant);
        entry["visible"] = part.Visible;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json json;
    json["pixelsPerUnit"] = Tidy(PixelsPerUnit);
    json["scale"] = Tidy(scale);
    json["image"] = "puppet.png";
    if (!bodyPlan.empty()) {
        json["bodyPlan"] = bodyPlan;
    }
    json["parts"] = std::move(list);
    // Relies on Plan listing the PNG first and the JSON second.
    context.Write(job.Outputs[0], EncodePng(Compose(packing, images)));
    context.Write(job.Outputs[1], DumpWithRows(json, "parts"));
}

// Puppets in puppets/ and creatures in creatures/GROUP/ with their roster.txt.
class PuppetModule final : public Module {
public:
    std::string_view Name() const override { return "puppet"; }
    int Version() const override { return 2; }
    // Drawings under puppets/ are taken at any depth, but a creature has to sit exactly one folder
    // down: 'creatures/forest/Fox.svg' is claimed, 'creatures/Fox.svg' and
    // 'creatures/forest/old/Fox.svg' are not.
    bool Claims(std::string_view relative) const override {
        if (relative.starts_with("puppets/")) {
            return relative.ends_with(".svg");
        }
        if (!relative.starts_with("creatures/")) {
            return false;
        }
        const auto rest = relative.substr(std::string_view("creatures/").size());
        const auto slash = rest.find('/');
        if (slash == std::string_view::npos || rest.find('/', slash + 1) != std::string_view::npos) {
            return false;
        }
        const auto name = rest.substr(slash + 1);
        return name == "roster.txt" || name.ends_with(".svg");
    }

    // Compares rosters and drawings in both directions. Mismatches go to Fail and the loop goes
    // on, so one run can report several.
    std::vector<Job> Plan(PlanContext& context, std::span<const std::string> claimed) override {
        std::vector<Job> jobs;
        const std::string recipe = "scale " + std::to_string(context.Options().Scale);
        std::map<std::string, std::set<std::string>> svgsOfGroup;
        std::vector<std::string> rosters;
        for (const auto& source : claimed) {
            if (source.starts_with("puppets/")) {
                const std::string folder = "Animations/" + StemBelow("puppets/", source);
                jobs.push_back({source, {source}, {folder + "/puppet.png", folder + "/puppet.json"}, recipe});
            } else if (source.ends_with("/roster.txt")) {
                // Rosters wait until the loop is over, since the drawings they name may come later
                // in the list.
                rosters.push_back(source);
            } else {
                const auto slash = source.rfind('/');
                svgsOfGroup[source.substr(0, slash)].insert(source.substr(slash + 1));
            }
        }
        std::set<std::string> groupsWithRoster;
        for (const auto& roster : rosters) {
            const std::string folder = roster.substr(0, roster.rfind('/'));
            const std::string group = folder.substr(folder.rfind('/') + 1);
            // Recorded before reading, so that a roster with an error is not reported as missing
            // too.
            groupsWithRoster.insert(folder);
            const std::string display = context.DisplayPath(roster);
            std::vector<RosterEntry> entries;
            try {
                entries = ReadRoster(ReadFile(context.SourceDir() / roster, display), display);
            } catch (const BakeError& error) {
                context.Fail(error);
                // Without entries every drawing of the group would look unlisted, so the
                // comparison is skipped.
                continue;
            }
            auto& svgs = svgsOfGroup[folder];
            std::set<std::string> listed;
            for (const auto& entry : entries) {
                const std::string svg = entry.Name + ".svg";
                listed.insert(svg);
                if (!svgs.contains(svg)) {
                    context.Fail(BakeError(display, entry.Line, "no " + svg + " beside the roster"));
                    continue;
                }
                const std::string out = CreatureGroupFolder(group) + "/" + entry.Name;
                jobs.push_back({folder + "/" + svg,
                                {folder + "/" + svg},
                                {out + "/puppet.png", out + "/puppet.json"},
                                recipe + " plan " + entry.BodyPlan});
            }
            for (const auto& svg : svgs) {
                if (!listed.contains(svg)) {
                    context.Fail(BakeError(context.DisplayPath(folder + "/" + svg), 0,
                                           "not in roster.txt: add a line '" + svg.substr(0, svg.size() - 4) +
                                               " BODY_PLAN'"));
                }
            }
        }
        for (const auto& [folder, svgs] : svgsOfGroup) {
            if (!groupsWithRoster.contains(folder) && !svgs.empty()) {
                context.Fail(BakeError(context.DisplayPath(folder + "/roster.txt"), 0,
                                       "missing: each creature needs a line naming its body plan"));
            }
        }
        return jobs;
    }

    void Bake(const Job& job, JobContext& context) const override {
        std::string plan;
        // Reads back the body plan that Plan appended, as in 'scale 1.000000 plan biped'. The 6 is
        // the length of ' plan ', and a roster word holds no spaces, so the rest is the plan's
        // name. Recipes of plain puppets lack the marker and leave it empty.
        if (const auto at = job.Recipe.find(" plan "); at != std::string::npos) {
            plan = job.Recipe.substr(at + 6);
        }
        BakePuppet(job.Inputs.front().generic_string(), plan, job, context);
    }
};

} // namespace

// Keeps the file's order and throws at the first bad line, so a caller gets a whole roster or
// none. 'Fox biped 3 # red' gives the name Fox, the plan biped and the number 3; without a number
// the field is -1.
std::vector<RosterEntry> ReadRoster(std::string_view text, const std::string& display) {
    std::vector<RosterEntry> entries;
    std::set<std::string> names;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last line may lack its newline; end is then the text's size and start moves past it,
        // which ends the loop.
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string line(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos) {
            line.resize(hash);
        }
        // Splitting at whitespace also drops the carriage return of files with Windows line ends.
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) {
            parts.push_back(word);
        }
        if (parts.empty()) {
            continue;
        }
        auto isWord = [](const std::string& w) { return IsName(w) && w.find('-') == std::string::npos; };
        auto isNumber = [](const std::string& w) {
            // At most six digits, so that stoi below cannot overflow.
            return !w.empty() && w.size() <= 6 &&
                   std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (parts.size() < 2 || parts.size() > 3 || !isWord(parts[0]) || !isWord(parts[1]) ||
            (parts.size() == 3 && !isNumber(parts[2]))) {
            throw BakeError(
                display, lineNumber,
                "expected 'NAME BODY_PLAN' (letters, digits and '_'), then optionally a FACE number");
        }
        if (!names.insert(parts[0]).second) {
            throw BakeError(display, lineNumber, "creature '" + parts[0] + "' is listed twice");
        }
        entries.push_back({parts[0], parts[1], lineNumber, parts.size() == 3 ? std::stoi(parts[2]) : -1});
    }
    return entries;
}

std::string CreatureGroupFolder(std::string_view group) {
    std::string folder(group);
    // Raises only a first letter from a to z: 'forest' gives 'Animations/Forest', and 'Forest'
    // gives the same.
    if (!folder.empty() && folder[0] >= 'a' && folder[0] <= 'z') {
        folder[0] = static_cast<char>(folder[0] - 'a' + 'A');
    }
    return "Animations/" + folder;
}

std::unique_ptr<Module> MakePuppetModule() {
    return std::make_unique<PuppetModule>();
}

} // namespace Brindlemoor::Bake
