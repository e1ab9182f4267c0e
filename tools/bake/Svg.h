#pragma once
// Pictures from SVG through librsvg: whole documents or single elements rendered into pixels,
// trimmed, packed and written as PNG.

#include "bake/Xml.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Bake {

// Premultiplied ARGB, one 32-bit word a pixel, rows from the top.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    [[nodiscard]] std::uint8_t Alpha(int x, int y) const {
        return static_cast<std::uint8_t>(Pixels[static_cast<std::size_t>(y * Width + x)] >> 24);
    }
};

struct Box {
    double X = 0, Y = 0, Width = 0, Height = 0;
};

// The viewBox of the root <svg>, which every source must give.
[[nodiscard]] Box ViewBox(const XmlSource& source);

// Rejects every data-* attribute that `allowed` does not list for an element. `allowed` is asked with
// the element and the attribute's name.
template <typename Allowed>
void CheckDataAttributes(const XmlSource& source, pugi::xml_node node, Allowed allowed) {
    for (; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        for (auto attribute : node.attributes()) {
            std::string_view name = attribute.name();
            if (name.starts_with("data-") && !allowed(node, name)) {
                throw source.Error(node, "unknown attribute '" + std::string(name) + "'");
            }
        }
        CheckDataAttributes(source, node.first_child(), allowed);
    }
}

// A parsed SVG ready for rendering. Pixel coordinates: user unit u maps to (u - Origin) * Scale.
class SvgRenderer {
public:
    SvgRenderer(const std::string& text, const std::filesystem::path& file, const std::string& display);
    ~SvgRenderer();
    SvgRenderer(const SvgRenderer&) = delete;
    SvgRenderer& operator=(const SvgRenderer&) = delete;

    // The whole document over its viewBox, `width` x `height` pixels.
    [[nodiscard]] Image RenderDocument(int width, int height) const;
    // One element by id (its ancestors' transforms applied, nothing else of the document drawn) over
    // the document's viewport of `viewportWidth` x `viewportHeight` pixels, into an image whose top-left
    // pixel is at (left, top) of that viewport.
    [[nodiscard]] Image RenderElement(const std::string& id, double viewportWidth, double viewportHeight,
                                      int left, int top, int width, int height) const;
    // The ink bounds of one element in the same viewport's pixels; none when it draws nothing.
    [[nodiscard]] std::optional<Box> InkBounds(const std::string& id, double viewportWidth,
                                               double viewportHeight) const;

private:
    void* Handle = nullptr;
    std::string Shown;
};

// The smallest rectangle holding every pixel with any alpha; none when the image is empty.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};
[[nodiscard]] std::optional<PixelRect> OpaqueBounds(const Image& image);
[[nodiscard]] Image Crop(const Image& image, const PixelRect& rect);

// Packs rectangles of the given sizes into rows, `padding` pixels apart; returns each one's place and
// the atlas size.
struct Packing {
    std::vector<PixelRect> Places;
    int Width = 0;
    int Height = 0;
};
[[nodiscard]] Packing PackRows(const std::vector<std::pair<int, int>>& sizes, int padding);
// Lays equal cells out in a grid of about square shape.
[[nodiscard]] Packing PackGrid(std::size_t count, int cellWidth, int cellHeight, int padding);

[[nodiscard]] Image Compose(const Packing& packing, const std::vector<Image>& images);
[[nodiscard]] std::string EncodePng(const Image& image);
// Reads a PNG back (the tests check baked pictures with it).
[[nodiscard]] Image DecodePng(const std::string& bytes);

} // namespace Brindlemoor::Bake
