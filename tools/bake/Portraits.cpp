// Portraits: a sheet of round medals, one a face number, each framing the head of a creature as its
// puppet draws it, so that a creature drawn or redrawn brings its own portrait. A face number that no
// creature has yet gets an unknown medal, so that every frame of the sheet exists.
//
//     # assets/portraits/Characters/Enemies/faces/big_faces.txt -> Images/Characters/Enemies/faces/big_faces
//     creatures enemies
//     frames 153
//
// The face numbers are the third column of the group's roster ("fox four_legged 43").

#include "bake/JsonOut.h"
#include "bake/Modules.h"
#include "bake/Svg.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <set>
#include <sstream>

namespace Brindlemoor::Bake {

namespace {

constexpr std::string_view Folder = "portraits/";
constexpr double PixelsPerUnit = 108;
// A frame's side in pixels at a bake scale of 1.
constexpr int FrameSize = 128;
constexpr int MaxFrames = 4096;
constexpr int HeadThreads = 4;
// The part every creature's portrait is cut from; its child parts (ears, jaws, crests) come with it.
constexpr std::string_view HeadPart = "head";
// Parts may reach this far (in user units) beyond the viewBox, which only frames the editing.
constexpr double Margin = 4096;
// The head is measured at this many pixels across its longer side.
constexpr double MeasureSize = 512;
// The head is fitted by its core rather than its outline, so that antlers, antennae, a crest or long
// ears neither shrink the face nor push it off centre. The core is what lies deep inside the drawing,
// at least CoreDepth of the deepest point's depth, so that thin strokes fall away; its reach is the
// distance from its centre that holds CoreShare of it, plus the depth it was cut at (for a plain disc,
// its radius). The head's reach is the circle round that centre holding OutlineShare of all its
// pixels, but at most OutlineCap times the core's; it is FitRadius of the frame, and what reaches
// beyond the medal is cut off.
constexpr double CoreDepth = 0.6;
constexpr double CoreShare = 0.95;
constexpr double OutlineShare = 0.9;
constexpr double OutlineCap = 1.5;
constexpr double FitRadius = 0.37;

constexpr std::string_view Parchment = "#f3e2c6";
constexpr std::string_view Ink = "#2b1d24";

struct SheetSource {
    std::string Group;
    int Frames = 0;
    int GroupLine = 0;
};

bool IsWord(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

SheetSource ReadSheetSource(std::string_view text, const std::string& display) {
    SheetSource sheet;
    std::set<std::string> seen;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.resize(hash);
        }
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        if (words.empty()) {
            continue;
        }
        if (words.size() != 2 || (words[0] != "creatures" && words[0] != "frames")) {
            throw BakeError(display, number, "expected 'creatures GROUP' or 'frames COUNT'");
        }
        if (!seen.insert(words[0]).second) {
            throw BakeError(display, number, "'" + words[0] + "' is given twice");
        }
        if (words[0] == "creatures") {
            if (!IsWord(words[1])) {
                throw BakeError(display, number, "a creature group is letters, digits and '_'");
            }
            sheet.Group = words[1];
            sheet.GroupLine = number;
        } else {
            const auto& count = words[1];
            if (count.size() > 4 ||
                !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
                std::stoi(count) < 1 || std::stoi(count) > MaxFrames) {
                throw BakeError(display, number,
                                "frames must be a whole number from 1 to " + std::to_string(MaxFrames));
            }
            sheet.Frames = std::stoi(count);
        }
    }
    if (sheet.Group.empty() || sheet.Frames == 0) {
        throw BakeError(display, 0, "needs the lines 'creatures GROUP' and 'frames COUNT'");
    }
    return sheet;
}

std::string RosterOf(const SheetSource& sheet) {
    return "creatures/" + sheet.Group + "/roster.txt";
}

// The creature of each frame, or none; two creatures on one frame or a face beyond the sheet is a
// fault of the roster's line.
std::vector<const RosterEntry*> CreaturesByFace(const std::vector<RosterEntry>& roster, int frames,
                                                const std::string& rosterDisplay) {
    std::vector<const RosterEntry*> byFace(static_cast<std::size_t>(frames), nullptr);
    for (const auto& entry : roster) {
        if (entry.Face < 0) {
            continue;
        }
        if (entry.Face >= frames) {
            throw BakeError(rosterDisplay, entry.Line,
                            "face " + std::to_string(entry.Face) + " of '" + entry.Name +
                                "' is beyond the sheet of faces, which has frames 0 to " +
                                std::to_string(frames - 1));
        }
        auto& slot = byFace[static_cast<std::size_t>(entry.Face)];
        if (slot != nullptr) {
            throw BakeError(rosterDisplay, entry.Line,
                            "face " + std::to_string(entry.Face) + " is already '" + slot->Name + "''s");
        }
        slot = &entry;
    }
    return byFace;
}

// Premultiplied pixels: `image` keeps only what `mask` covers.
void MaskBy(Image& image, const Image& mask) {
    for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
        const std::uint32_t cover = mask.Pixels[i] >> 24;
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t channel = (image.Pixels[i] >> shift) & 0xffU;
            out |= ((channel * cover + 127) / 255) << shift;
        }
        image.Pixels[i] = out;
    }
}

// Premultiplied "over": `top` drawn onto `bottom`.
void DrawOver(Image& bottom, const Image& top) {
    for (std::size_t i = 0; i < bottom.Pixels.size(); ++i) {
        const std::uint32_t keep = 255 - (top.Pixels[i] >> 24);
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t under = (bottom.Pixels[i] >> shift) & 0xffU;
            const std::uint32_t over = (top.Pixels[i] >> shift) & 0xffU;
            out |= std::min<std::uint32_t>(255, over + (under * keep + 127) / 255) << shift;
        }
        bottom.Pixels[i] = out;
    }
}

// The medal's layers, drawn over a 128-unit square: the disc behind the head, the window the head
// shows through, the rim in front of it, and the mark of a face no creature has yet.
struct Medal {
    Image Disc, Window, Rim, Unknown;
};

Image RenderMedalLayer(std::string_view drawing, int size, const std::filesystem::path& file,
                       const std::string& display) {
    const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 128 128\">" +
                             std::string(drawing) + "</svg>";
    return SvgRenderer(text, file, display).RenderDocument(size, size);
}

Medal MakeMedal(int size, const std::filesystem::path& file, const std::string& display) {
    const std::string parchment(Parchment), ink(Ink);
    Medal medal;
    medal.Disc = RenderMedalLayer("<circle cx=\"64\" cy=\"64\" r=\"61\" fill=\"" + parchment +
                                      "\"/><circle cx=\"64\" cy=\"64\" r=\"53\" fill=\"none\" "
                                      "stroke=\"#e8d2ac\" stroke-width=\"5\"/>",
                                  size, file, display);
    medal.Window = RenderMedalLayer("<circle cx=\"64\" cy=\"64\" r=\"58.5\"/>", size, file, display);
    medal.Rim = RenderMedalLayer("<circle cx=\"64\" cy=\"64\" r=\"59.5\" fill=\"none\" stroke=\"" + ink +
                                     "\" stroke-width=\"5\"/>",
                                 size, file, display);
    // A question mark drawn as a brush stroke, outlined in ink like the creatures.
    const std::string mark = "M47 50C47 37 55 29 65 29C76 29 83 37 83 47C83 59 65 61 65 75V79";
    medal.Unknown = RenderMedalLayer(
        "<g stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\"><path d=\"" + mark +
            "\" stroke=\"" + ink + "\" stroke-width=\"17\"/><path d=\"" + mark +
            "\" stroke=\"#cbb187\" stroke-width=\"8\"/></g><circle cx=\"65\" cy=\"96\" r=\"8.5\" fill=\"" +
            ink + "\"/><circle cx=\"65\" cy=\"96\" r=\"4\" fill=\"#cbb187\"/>",
        size, file, display);
    return medal;
}

Image Framed(const Medal& medal, const Image* head, bool unknown) {
    Image frame = medal.Disc;
    if (head != nullptr) {
        Image window = *head;
        MaskBy(window, medal.Window);
        DrawOver(frame, window);
    }
    if (unknown) {
        DrawOver(frame, medal.Unknown);
    }
    DrawOver(frame, medal.Rim);
    return frame;
}

// The puppet at rest over another viewBox: of each slot's alternatives only the first is drawn.
std::string WithViewBox(const XmlSource& source, const Box& box) {
    pugi::xml_document copy;
    copy.append_copy(source.Root());
    auto root = copy.document_element();
    std::set<std::string> slots;
    std::vector<pugi::xml_node> hidden;
    for (auto node : root.select_nodes("//*[@data-slot]")) {
        if (!slots.insert(node.node().attribute("data-slot").value()).second) {
            hidden.push_back(node.node());
        }
    }
    for (auto node : hidden) {
        node.parent().remove_child(node);
    }
    root.remove_attribute("width");
    root.remove_attribute("height");
    root.remove_attribute("viewBox");
    root.append_attribute("viewBox") = (std::to_string(box.X) + " " + std::to_string(box.Y) + " " +
                                        std::to_string(box.Width) + " " + std::to_string(box.Height))
                                           .c_str();
    std::ostringstream text;
    copy.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

// How deep inside the drawing each pixel lies, in pixels: a chamfer distance to the nearest pixel
// outside it.
std::vector<double> Thickness(const Image& image) {
    const int width = image.Width, height = image.Height;
    constexpr double far = 1e9, straight = 1.0, diagonal = 1.4142;
    std::vector<double> depth(static_cast<std::size_t>(width * height), 0);
    auto at = [&](int x, int y) -> double& { return depth[static_cast<std::size_t>(y * width + x)]; };
    auto outside = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height || at(x, y) == 0; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            at(x, y) = image.Alpha(x, y) >= 128 ? far : 0;
        }
    }
    auto relax = [&](int x, int y, int dx, int dy, double step) {
        const int nx = x + dx, ny = y + dy;
        const double through = outside(nx, ny) ? step : at(nx, ny) + step;
        at(x, y) = std::min(at(x, y), through);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) > 0) {
                relax(x, y, -1, 0, straight);
                relax(x, y, 0, -1, straight);
                relax(x, y, -1, -1, diagonal);
                relax(x, y, 1, -1, diagonal);
            }
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            if (at(x, y) > 0) {
                relax(x, y, 1, 0, straight);
                relax(x, y, 0, 1, straight);
                relax(x, y, 1, 1, diagonal);
                relax(x, y, -1, 1, diagonal);
            }
        }
    }
    return depth;
}

// The creature's head part, `size` pixels square, fitted and centred by its core.
Image RenderHead(const std::filesystem::path& file, const std::string& display, int size) {
    const XmlSource source(ReadFile(file, display), display);
    const Box view = ViewBox(source);
    const auto root = source.Root();
    const auto head = root.find_node([](pugi::xml_node node) {
        return std::string_view(node.name()) == "g" && node.attribute("id").value() == HeadPart &&
               node.attribute("data-pivot");
    });
    if (!head) {
        throw source.Error(root, "no part '" + std::string(HeadPart) + "' to cut a portrait from");
    }
    const Box big{view.X - Margin, view.Y - Margin, view.Width + 2 * Margin, view.Height + 2 * Margin};
    const SvgRenderer renderer(WithViewBox(source, big), file, display);
    const std::string id(HeadPart);

    // One pixel a unit: where the head is, roughly.
    const auto ink = renderer.InkBounds(id, big.Width, big.Height);
    if (!ink) {
        throw source.Error(head, "part '" + id + "' draws nothing to cut a portrait from");
    }
    const double measure = MeasureSize / std::max({ink->Width, ink->Height, 1.0});
    constexpr int pad = 4;
    const int left = static_cast<int>(std::floor(ink->X * measure)) - pad;
    const int top = static_cast<int>(std::floor(ink->Y * measure)) - pad;
    const int width = static_cast<int>(std::ceil((ink->X + ink->Width) * measure)) + pad - left;
    const int height = static_cast<int>(std::ceil((ink->Y + ink->Height) * measure)) + pad - top;
    const Image measured =
        renderer.RenderElement(id, big.Width * measure, big.Height * measure, left, top, width, height);

    // The core: every pixel that lies at least CoreDepth of the deepest pixel's depth inside.
    const std::vector<double> depth = Thickness(measured);
    const double deepest = *std::max_element(depth.begin(), depth.end());
    if (deepest <= 0) {
        throw source.Error(head, "part '" + id + "' draws nothing to cut a portrait from");
    }
    const double threshold = CoreDepth * deepest;
    double count = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < measured.Height; ++y) {
        for (int x = 0; x < measured.Width; ++x) {
            if (depth[static_cast<std::size_t>(y * measured.Width + x)] >= threshold) {
                count += 1;
                sumX += x + 0.5;
                sumY += y + 0.5;
            }
        }
    }
    const double centreX = sumX / count, centreY = sumY / count;
    std::vector<double> distances;
    for (int y = 0; y < measured.Height; ++y) {
        for (int x = 0; x < measured.Width; ++x) {
            if (depth[static_cast<std::size_t>(y * measured.Width + x)] >= threshold) {
                distances.push_back(std::hypot(x + 0.5 - centreX, y + 0.5 - centreY));
            }
        }
    }
    const auto share = distances.begin() + static_cast<std::ptrdiff_t>(CoreShare * (distances.size() - 1));
    std::nth_element(distances.begin(), share, distances.end());
    // The core's reach, widened again by the depth it was cut at.
    const double radius = *share + threshold;
    // The outline's reach: the circle round the centre holding OutlineShare of the drawing's pixels.
    std::vector<std::pair<double, double>> reach;
    double mass = 0;
    for (int y = 0; y < measured.Height; ++y) {
        for (int x = 0; x < measured.Width; ++x) {
            if (const double alpha = measured.Alpha(x, y); alpha > 0) {
                reach.emplace_back(std::hypot(x + 0.5 - centreX, y + 0.5 - centreY), alpha);
                mass += alpha;
            }
        }
    }
    std::sort(reach.begin(), reach.end());
    double held = 0, outline = 0;
    for (const auto& [distance, alpha] : reach) {
        held += alpha;
        outline = distance;
        if (held >= OutlineShare * mass) {
            break;
        }
    }
    const double fitted = std::min(outline, OutlineCap * radius);

    // Back to user units, then to the frame's pixels.
    const double unitX = (left + centreX) / measure + big.X;
    const double unitY = (top + centreY) / measure + big.Y;
    const double scale = FitRadius * size / (fitted / measure);
    const int frameLeft = static_cast<int>(std::lround((unitX - big.X) * scale - size / 2.0));
    const int frameTop = static_cast<int>(std::lround((unitY - big.Y) * scale - size / 2.0));
    // Head and shoulders: the whole creature at rest round the head, and the head again in front of
    // any part that crosses it (a near wing, arm or paw).
    const double side = size / scale;
    const Box window{big.X + frameLeft / scale, big.Y + frameTop / scale, side, side};
    Image portrait = SvgRenderer(WithViewBox(source, window), file, display).RenderDocument(size, size);
    DrawOver(portrait, renderer.RenderElement(id, big.Width * scale, big.Height * scale, frameLeft, frameTop,
                                              size, size));
    return portrait;
}

class PortraitModule final : public Module {
public:
    std::string_view Name() const override { return "portrait"; }
    int Version() const override { return 1; }
    bool Claims(std::string_view relative) const override {
        return relative.starts_with(Folder) && relative.ends_with(".txt");
    }

    std::vector<Job> Plan(PlanContext& context, std::span<const std::string> claimed) override {
        const std::set<std::string> sources(context.AllSources().begin(), context.AllSources().end());
        std::vector<Job> jobs;
        for (const auto& source : claimed) {
            try {
                const std::string display = context.DisplayPath(source);
                const SheetSource sheet =
                    ReadSheetSource(ReadFile(context.SourceDir() / source, display), display);
                const std::string roster = RosterOf(sheet);
                if (!sources.contains(roster)) {
                    throw BakeError(display, sheet.GroupLine, "no " + roster + " to take the creatures from");
                }
                std::vector<RosterEntry> entries;
                try {
                    entries = ReadRoster(ReadFile(context.SourceDir() / roster, context.DisplayPath(roster)),
                                         context.DisplayPath(roster));
                } catch (const BakeError&) {
                    continue; // the puppet step reports a broken roster
                }
                Job job{source, {source, roster}, {}, "scale " + std::to_string(context.Options().Scale)};
                bool whole = true;
                for (const RosterEntry* entry :
                     CreaturesByFace(entries, sheet.Frames, context.DisplayPath(roster))) {
                    if (entry == nullptr) {
                        continue;
                    }
                    const std::string svg = "creatures/" + sheet.Group + "/" + entry->Name + ".svg";
                    whole = whole && sources.contains(svg); // the puppet step reports a missing SVG
                    job.Inputs.emplace_back(svg);
                }
                if (!whole) {
                    continue;
                }
                const std::string stem = "Images/" + StemBelow(Folder, source);
                job.Outputs = {stem + ".png", stem + ".json"};
                jobs.push_back(std::move(job));
            } catch (const BakeError& error) {
                context.Fail(error);
            }
        }
        return jobs;
    }

    void Bake(const Job& job, JobContext& context) const override {
        const std::string display = context.DisplayPath(job.Key);
        const auto file = context.SourceDir() / job.Key;
        const SheetSource sheet = ReadSheetSource(ReadFile(file, display), display);
        const std::string roster = RosterOf(sheet);
        const auto entries = ReadRoster(ReadFile(context.SourceDir() / roster, context.DisplayPath(roster)),
                                        context.DisplayPath(roster));
        const auto byFace = CreaturesByFace(entries, sheet.Frames, context.DisplayPath(roster));

        const double scale = context.Options().Scale;
        const int size = std::max(1, static_cast<int>(std::lround(FrameSize * scale)));
        const Medal medal = MakeMedal(size, file, display);
        // The heads are drawn on a few threads of the job's own: the sheet is the bake's longest job.
        std::vector<Image> frames(byFace.size());
        std::atomic<std::size_t> next = 0;
        auto work = [&] {
            for (std::size_t face; (face = next++) < byFace.size();) {
                if (const RosterEntry* entry = byFace[face]) {
                    const std::string svg = "creatures/" + sheet.Group + "/" + entry->Name + ".svg";
                    const Image head = RenderHead(context.SourceDir() / svg, context.DisplayPath(svg), size);
                    frames[face] = Framed(medal, &head, false);
                } else {
                    frames[face] = Framed(medal, nullptr, true);
                }
            }
        };
        std::vector<std::future<void>> workers;
        for (int i = 0; i < HeadThreads; ++i) {
            workers.push_back(std::async(std::launch::async, work));
        }
        for (auto& worker : workers) {
            worker.get();
        }
        const Packing packing = PackGrid(byFace.size(), size, size, 2);
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (std::size_t face = 0; face < byFace.size(); ++face) {
            const auto& place = packing.Places[face];
            list.push_back({{"name", byFace[face] ? byFace[face]->Name : "unknown_" + std::to_string(face)},
                            {"rect", {place.X, place.Y, place.Width, place.Height}},
                            {"pivot", {Tidy(size / 2.0), Tidy(size / 2.0)}}});
        }
        nlohmann::ordered_json json = {{"pixelsPerUnit", Tidy(PixelsPerUnit * scale)},
                                       {"frames", std::move(list)}};
        context.Write(job.Outputs[0], EncodePng(Compose(packing, frames)));
        context.Write(job.Outputs[1], DumpWithRows(json, "frames"));
    }

    double Cost(const Job& job) const override { return static_cast<double>(job.Inputs.size()); }
};

} // namespace

std::unique_ptr<Module> MakePortraitModule() {
    return std::make_unique<PortraitModule>();
}

} // namespace Brindlemoor::Bake
