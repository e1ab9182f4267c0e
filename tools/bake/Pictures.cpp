// Pictures (one SVG, one PNG) and sheets (one SVG, its top-level groups as indexed frames).

#include "bake/JsonOut.h"
#include "bake/Modules.h"
#include "bake/Svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Brindlemoor::Bake {

namespace {

// Turns SVG drawings into a PNG and a JSON description of its frames. A shared base class claims
// the files of one folder and plans a job with two outputs for each; its two subclasses differ in
// how they bake. Both bakes read the SVG, check its root attributes, settle scale and pivot in
// user units, render, and write the PNG before the JSON. The sheet bake also gathers the ids of
// its frames first and packs the rendered images into a grid. Nothing is written until all
// rendering is done, so a source that fails a check leaves this code without output.
constexpr double PixelsPerUnit = 108;

// Rounds up so that a fraction of a pixel at the edge is kept, and never returns less than 1. The
// small subtraction absorbs floating-point noise: 64.0000001 stays 64, while 64.2 becomes 65.
int Pixels(double size) {
    return std::max(1, static_cast<int>(std::ceil(size - 1e-6)));
}

// The root's density times the bake's scale: pixels per user unit.
double ScaleOf(const XmlSource& source, const Settings& settings) {
    // A missing attribute counts as 1. With a density of 2 and a bake scale of 0.5 the result is 1
    // pixel per user unit.
    const auto root = source.Root();
    const double density = source.Number(root, "data-density", 1.0);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(density > 0 && density <= 4)) {
        throw source.Error(root, "data-density must be above 0 and at most 4");
    }
    return density * settings.Scale;
}

// Root children that draw nothing by themselves, so a sheet may hold them beside its frames.
bool IsStructural(std::string_view name) {
    return name == "style" || name == "defs" || name == "title" || name == "desc" || name == "metadata";
}

// The pivot is in pixels from the frame's own top left corner, not from the sheet's, and may be
// fractional.
nlohmann::ordered_json Frame(const std::string& name, const PixelRect& rect, double pivotX, double pivotY) {
    return {{"name", name},
            {"rect", {rect.X, rect.Y, rect.Width, rect.Height}},
            {"pivot", {Tidy(pivotX), Tidy(pivotY)}}};
}

// The density grows with the scale, so a drawing keeps its size in units however finely it is
// baked: a scale of 2 gives 216 pixels per unit and twice the pixels.
std::string ImageJson(double scale, const nlohmann::ordered_json& frames) {
    nlohmann::ordered_json json = {{"pixelsPerUnit", Tidy(PixelsPerUnit * scale)}, {"frames", frames}};
    return DumpWithRows(json, "frames");
}

class SvgModule : public Module {
public:
    SvgModule(std::string name, std::string folder)
        : ModuleName(std::move(name)), Folder(std::move(folder)) {}
    std::string_view Name() const override { return ModuleName; }
    bool Claims(std::string_view relative) const override {
        return relative.starts_with(Folder) && relative.ends_with(".svg");
    }
    // Plans from the paths alone without opening a file, so faults in an SVG surface only in Bake.
    // The PNG comes before the JSON in the outputs, and Bake relies on that order when it indexes
    // them.
    std::vector<Job> Plan(PlanContext& context, std::span<const std::string> claimed) override {
        std::vector<Job> jobs;
        for (const auto& source : claimed) {
            const std::string stem = "Images/" + StemBelow(Folder, source);
            jobs.push_back({source, {source}, {stem + ".png", stem + ".json"}, Recipe(context.Options())});
        }
        return jobs;
    }

protected:
    // The bake scale shapes the output but stands in no input file, so the job carries it as text,
    // such as "scale 1.000000". The density needs no mention because it is part of the SVG.
    static std::string Recipe(const Settings& settings) { return "scale " + std::to_string(settings.Scale); }

private:
    std::string ModuleName;
    std::string Folder;
};

class PictureModule final : public SvgModule {
public:
    PictureModule() : SvgModule("picture", "images/") {}
    int Version() const override { return 2; }
    void Bake(const Job& job, JobContext& context) const override {
        const std::string display = context.DisplayPath(job.Key);
        const auto file = context.SourceDir() / job.Key;
        XmlSource source(ReadFile(file, display), display);
        const Box view = ViewBox(source);
        const auto root = source.Root();
        // Only the root may carry these two attributes; the same names on an inner node are not
        // accepted by this test.
        CheckDataAttributes(source, root, [&](pugi::xml_node node, std::string_view name) {
            return node == root && (name == "data-pivot" || name == "data-density");
        });
        const double scale = ScaleOf(source, context.Options());
        // Without a pivot the centre of the viewBox is used, in user units: a viewBox of "10 20
        // 100 50" gives (60, 45). Subtracting the view's origin below makes that (50, 25) pixels
        // at a scale of 1.
        const auto pivot = source.Pair(root, "data-pivot")
                               .value_or(std::pair{view.X + view.Width / 2, view.Y + view.Height / 2});
        SvgRenderer renderer(source.Text(), file, display);
        const int width = Pixels(view.Width * scale), height = Pixels(view.Height * scale);
        Image image = renderer.RenderDocument(width, height);
        const std::string name = std::filesystem::path(job.Key).stem().string();
        nlohmann::ordered_json frames = nlohmann::ordered_json::array();
        // A picture is described as a list of one frame covering the whole image, the same JSON
        // shape as a sheet.
        frames.push_back(Frame(name, {0, 0, width, height}, (pivot.first - view.X) * scale,
                               (pivot.second - view.Y) * scale));
        context.Write(job.Outputs[0], EncodePng(image));
        context.Write(job.Outputs[1], ImageJson(scale, frames));
    }
};

class SheetModule final : public SvgModule {
public:
    SheetModule() : SvgModule("sheet", "sheets/") {}
    int Version() const override { return 2; }
    void Bake(const Job& job, JobContext& context) const override {
        const std::string display = context.DisplayPath(job.Key);
        const auto file = context.SourceDir() / job.Key;
        XmlSource source(ReadFile(file, display), display);
        const Box view = ViewBox(source);
        const auto root = source.Root();
        CheckDataAttributes(source, root, [&](pugi::xml_node node, std::string_view name) {
            return node == root && (name == "data-pivot" || name == "data-density");
        });
        // Document order decides a frame's index, so reordering the groups in the SVG renumbers
        // the frames.
        std::vector<std::string> ids;
        for (auto child : root.children()) {
            if (child.type() != pugi::node_element || IsStructural(child.name())) {
                continue;
            }
            // Only the collected groups are rendered, so a loose shape would silently vanish from
            // the sheet if it were let through.
            if (std::string_view(child.name()) != "g") {
                throw source.Error(child, "drawing outside any frame: <" + std::string(child.name()) + ">");
            }
            // An absent id reads as an empty string in pugixml, so one test covers both cases.
            const std::string_view id = child.attribute("id").value();
            if (id.empty()) {
                throw source.Error(child, "a frame <g> needs an id");
            }
            if (!std::all_of(id.begin(), id.end(), [](char c) {
                    // The cast matters because std::isalnum is undefined for negative values,
                    // which bytes beyond ASCII can be where char is signed.
                    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
                })) {
                throw source.Error(child, "a frame's id uses letters, digits, '_' and '-': '" +
                                              std::string(id) + "'");
            }
            ids.emplace_back(child.attribute("id").value());
        }
        if (ids.empty()) {
            throw source.Error(root, "a sheet needs at least one top-level <g id=...>");
        }
        const double scale = ScaleOf(source, context.Options());
        const auto pivot = source.Pair(root, "data-pivot")
                               .value_or(std::pair{view.X + view.Width / 2, view.Y + view.Height / 2});
        SvgRenderer renderer(source.Text(), file, display);
        const int width = Pixels(view.Width * scale), height = Pixels(view.Height * scale);
        std::vector<Image> images;
        // Each group is drawn over the full view rather than cropped to its ink, so all frames
        // share one size and one pivot stays valid for them all.
        for (const auto& id : ids) {
            images.push_back(renderer.RenderElement(id, width, height, 0, 0, width, height));
        }
        const Packing packing = PackGrid(images.size(), width, height, 2);
        nlohmann::ordered_json frames = nlohmann::ordered_json::array();
        // ids, images and places run in parallel: index i means the same frame in each.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            frames.push_back(Frame(ids[i], packing.Places[i], (pivot.first - view.X) * scale,
                                   (pivot.second - view.Y) * scale));
        }
        context.Write(job.Outputs[0], EncodePng(Compose(packing, images)));
        context.Write(job.Outputs[1], ImageJson(scale, frames));
    }
};

} // namespace

// Gives the path below the folder without its extension: "sheets/" and "sheets/ui/icons.svg" give
// "ui/icons". The folder is cut off by length without comparing it, so callers must pass a path
// that starts with it, as Claims ensures.
std::string StemBelow(std::string_view folder, std::string_view relative) {
    std::string_view rest = relative.substr(folder.size());
    const auto dot = rest.rfind('.');
    const auto slash = rest.rfind('/');
    // A dot counts as an extension only after the last slash, so "v1.2/icon" stays whole instead
    // of becoming "v1".
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
        rest = rest.substr(0, dot);
    }
    return std::string(rest);
}

// The module classes are local to this source file, so other code obtains them through these
// factories, as the base type.
std::unique_ptr<Module> MakePictureModule() {
    return std::make_unique<PictureModule>();
}
std::unique_ptr<Module> MakeSheetModule() {
    return std::make_unique<SheetModule>();
}

} // namespace Brindlemoor::Bake
