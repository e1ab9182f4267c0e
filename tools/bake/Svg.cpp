/*
 * Draws SVG text into pixel images through librsvg and cairo, trims and packs such images into one
 * atlas, and converts images to and from PNG. To cut out one element, a caller asks InkBounds
 * where it lands in a viewport, then gives RenderElement the same viewport size and a rectangle
 * around it. OpaqueBounds and Crop trim the result, PackRows or PackGrid hands out places, and
 * Compose fills them by index. Pixels are 32-bit words in cairo's premultiplied ARGB32 layout, so
 * cairo can work on the buffers directly. librsvg errors become BakeError, PNG errors
 * std::runtime_error.
 */
#include "bake/Svg.h"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Brindlemoor::Bake {

namespace {

RsvgHandle* Cast(void* handle) {
    return static_cast<RsvgHandle*>(handle);
}

// Takes over the error and frees it, so the pointer must not be used afterwards. A null error
// gives a general message.
std::string TakeMessage(GError* error) {
    std::string message = error && error->message ? error->message : "librsvg failed";
    if (error) {
        g_error_free(error);
    }
    return message;
}

struct Surface {
    // Draws straight into the image's own pixels, so the image has to outlive the surface and its
    // vector must not be resized meanwhile. Rows of width * 4 bytes already meet cairo's alignment
    // for 32-bit pixels.
    Surface(Image& image) {
        const int stride = image.Width * 4;
        Handle = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Pixels.data()),
                                                     CAIRO_FORMAT_ARGB32, image.Width, image.Height, stride);
        Context = cairo_create(Handle);
    }
    ~Surface() {
        cairo_destroy(Context);
        cairo_surface_flush(Handle);
        cairo_surface_destroy(Handle);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    cairo_surface_t* Handle;
    cairo_t* Context;
};

Image Blank(int width, int height) {
    Image image;
    // At least 1 by 1, so there is a buffer to draw into even for an empty size. Zero pixels are
    // fully transparent.
    image.Width = std::max(width, 1);
    image.Height = std::max(height, 1);
    image.Pixels.assign(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height), 0);
    return image;
}

} // namespace

Box ViewBox(const XmlSource& source) {
    auto root = source.Root();
    if (std::string_view(root.name()) != "svg") {
        throw source.Error(root, "the root element must be <svg>");
    }
    // SVG allows commas between the numbers, which would stop the stream. A missing attribute
    // reads as empty text and fails below.
    std::string text = root.attribute("viewBox").value();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    Box box;
    if (!(in >> box.X >> box.Y >> box.Width >> box.Height) || box.Width <= 0 || box.Height <= 0) {
        throw source.Error(root, "<svg> needs a viewBox of four numbers with a positive size");
    }
    return box;
}

SvgRenderer::SvgRenderer(const std::string& text, const std::filesystem::path& file,
                         const std::string& display)
    : Shown(display) {
    // The stream borrows text instead of copying it, which works because the synchronous load ends
    // before this constructor returns. Relative references in the SVG are resolved against the
    // base file.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr);
    GFile* base = g_file_new_for_path(file.c_str());
    GError* error = nullptr;
    Handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(base);
    g_object_unref(stream);
    if (!Handle) {
        throw BakeError(Shown, 0, TakeMessage(error));
    }
}

SvgRenderer::~SvgRenderer() {
    if (Handle) {
        g_object_unref(Cast(Handle));
    }
}

Image SvgRenderer::RenderDocument(int width, int height) const {
    Image image = Blank(width, height);
    Surface surface(image);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(Cast(Handle), surface.Context, &viewport, &error)) {
        throw BakeError(Shown, 0, TakeMessage(error));
    }
    return image;
}

Image SvgRenderer::RenderElement(const std::string& id, double viewportWidth, double viewportHeight, int left,
                                 int top, int width, int height) const {
    Image image = Blank(width, height);
    Surface surface(image);
    // Shifts the viewport so that its pixel (left, top) falls on (0, 0) of the image: with left
    // 8386, a shape at pixel 8392 is drawn in column 6. Only the requested rectangle is allocated,
    // however large the viewport.
    RsvgRectangle viewport{-double(left), -double(top), viewportWidth, viewportHeight};
    GError* error = nullptr;
    const std::string reference = "#" + id;
    if (!rsvg_handle_render_layer(Cast(Handle), surface.Context, reference.c_str(), &viewport, &error)) {
        throw BakeError(Shown, 0, "'" + id + "': " + TakeMessage(error));
    }
    return image;
}

std::optional<Box> SvgRenderer::InkBounds(const std::string& id, double viewportWidth,
                                          double viewportHeight) const {
    // Needs the viewport size that RenderElement will get, or the bounds and the drawing would not
    // share one pixel scale.
    RsvgRectangle viewport{0, 0, viewportWidth, viewportHeight};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    const std::string reference = "#" + id;
    if (!rsvg_handle_get_geometry_for_layer(Cast(Handle), reference.c_str(), &viewport, &ink, &logical,
                                            &error)) {
        throw BakeError(Shown, 0, "'" + id + "': " + TakeMessage(error));
    }
    if (ink.width <= 0 || ink.height <= 0) {
        return std::nullopt;
    }
    return Box{ink.x, ink.y, ink.width, ink.height};
}

std::optional<PixelRect> OpaqueBounds(const Image& image) {
    // Starts with an inverted rectangle, so right is still -1 if no pixel has alpha. The bounds
    // are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    int left = image.Width, right = -1, top = image.Height, bottom = -1;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            if (image.Alpha(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Image Crop(const Image& image, const PixelRect& rect) {
    // The rectangle has to lie inside the image; nothing is clamped here.
    Image cropped = Blank(rect.Width, rect.Height);
    for (int y = 0; y < rect.Height; ++y) {
        std::copy_n(image.Pixels.begin() + (rect.Y + y) * image.Width + rect.X, rect.Width,
                    cropped.Pixels.begin() + y * rect.Width);
    }
    return cropped;
}

Packing PackRows(const std::vector<std::pair<int, int>>& sizes, int padding) {
    // Places come back in the order of sizes, whatever order they are packed in. With padding 2
    // and sizes 10x10, 10x10 and 30x5, the padded area is 512, which suggests a width of 27, but
    // the widest item raises the limit to 30. The squares go to (0, 0) and (12, 0), the bar to (0,
    // 12), and the atlas is 30 by 17.
    Packing packing;
    packing.Places.resize(sizes.size());
    double area = 0;
    int widest = 1;
    for (auto [w, h] : sizes) {
        area += double(w + padding) * double(h + padding);
        widest = std::max(widest, w);
    }
    const int limit = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.15)));
    std::vector<std::size_t> order(sizes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Tallest first keeps the rows' wasted space small.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].second > sizes[b].second; });
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i : order) {
        auto [w, h] = sizes[i];
        // The first item of a row is placed without a test; the limit is at least the widest item,
        // so it fits.
        if (x > 0 && x + w > limit) {
            y += rowHeight + padding;
            x = 0;
            rowHeight = 0;
        }
        packing.Places[i] = {x, y, w, h};
        packing.Width = std::max(packing.Width, x + w);
        packing.Height = std::max(packing.Height, y + h);
        x += w + padding;
        rowHeight = std::max(rowHeight, h);
    }
    packing.Width = std::max(packing.Width, 1);
    packing.Height = std::max(packing.Height, 1);
    return packing;
}

Packing PackGrid(std::size_t count, int cellWidth, int cellHeight, int padding) {
    Packing packing;
    // Seven cells give 3 columns and 3 rows, with index 5 in column 2 of row 1. A count of zero
    // still gives the size of one cell.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(count)))));
    const int rows = std::max(1, static_cast<int>((count + static_cast<std::size_t>(columns) - 1) /
                                                  static_cast<std::size_t>(columns)));
    for (std::size_t i = 0; i < count; ++i) {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        packing.Places.push_back(
            {column * (cellWidth + padding), row * (cellHeight + padding), cellWidth, cellHeight});
    }
    packing.Width = columns * cellWidth + (columns - 1) * padding;
    packing.Height = rows * cellHeight + (rows - 1) * padding;
    return packing;
}

Image Compose(const Packing& packing, const std::vector<Image>& images) {
    Image atlas = Blank(packing.Width, packing.Height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto& place = packing.Places[i];
        const Image& image = images[i];
        // An image larger than its place is cut, and a smaller one leaves the rest transparent.
        // Pixels are overwritten, not blended.
        for (int y = 0; y < std::min(place.Height, image.Height); ++y) {
            std::copy_n(image.Pixels.begin() + y * image.Width, std::min(place.Width, image.Width),
                        atlas.Pixels.begin() + (place.Y + y) * atlas.Width + place.X);
        }
    }
    return atlas;
}

std::string EncodePng(const Image& image) {
    Image copy = image;
    std::string bytes;
    {
        Surface surface(copy);
        cairo_surface_flush(surface.Handle);
        auto write = [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        };
        if (cairo_surface_write_to_png_stream(surface.Handle, write, &bytes) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot encode a PNG");
        }
    }
    return bytes;
}

Image DecodePng(const std::string& bytes) {
    struct Reader {
        const std::string* Bytes;
        std::size_t At = 0;
    } reader{&bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* source = static_cast<Reader*>(closure);
        // At never exceeds the size, so the unsigned subtraction cannot wrap.
        if (source->Bytes->size() - source->At < length) {
            return CAIRO_STATUS_READ_ERROR;
        }
        std::copy_n(source->Bytes->data() + source->At, length, data);
        source->At += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // Even on failure cairo returns a surface object rather than null, and it has to be
        // released.
        cairo_surface_destroy(surface);
        throw std::runtime_error("not a PNG");
    }
    Image image;
    image.Width = cairo_image_surface_get_width(surface);
    image.Height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
    for (int y = 0; y < image.Height; ++y) {
        std::copy_n(reinterpret_cast<const std::uint32_t*>(data + y * stride), image.Width,
                    image.Pixels.begin() + y * image.Width);
    }
    cairo_surface_destroy(surface);
    return image;
}

} // namespace Brindlemoor::Bake
