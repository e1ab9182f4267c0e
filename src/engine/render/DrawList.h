#pragma once
// What one drawn frame shows: textured triangles collected from every drawable component, then
// sorted and handed to the screen's renderer.
//
// Everything is drawn in one of two spaces:
//   World      world units, seen through the camera (17.78 x 10 units around its position)
//   Interface  the 1920 x 1080 canvas, origin in the centre, y up
// Both map onto the same letterboxed 16:9 viewport. World items are drawn first, by sorting order and
// then in the order they were added; lit world items are tinted by the sun and the point lights. The
// interface is drawn over the world, by sorting order and then in the order added (tree order), and is
// never lit.
//
// Colours are given straight (not premultiplied); the list premultiplies them, so a tint's alpha fades
// the picture. Texture coordinates run 0..1 from the texture's bottom-left corner.
//
//     class Badge : public Drawable {
//         void Draw(DrawList& list) override {
//             list.AddSprite(Icon, GetNode().WorldTransform(), Tint, {.Space = DrawSpace::Interface});
//         }
//     };

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Brindlemoor::Engine {

enum class DrawSpace { World, Interface };

enum class BlendMode {
    Normal,   // premultiplied "over"
    Additive, // adds light: glows, sparks
};

// How a batch of triangles is drawn.
struct DrawState {
    DrawSpace Space = DrawSpace::World;
    // Lower first. In the world this is the sprite's sorting order; in the interface, the canvas's.
    int SortingOrder = 0;
    // Tinted by the scene's lights (world only; the interface is never lit).
    bool Lit = true;
    // Only what falls inside this rectangle is drawn, in the units of the space (axis-aligned).
    std::optional<Rect> Clip;
    BlendMode Blend = BlendMode::Normal;
};

struct Vertex {
    Vec2 Position; // before the transform
    Vec2 Uv;       // 0..1 from the bottom-left corner
    Color Tint = Color::White();
};

// One run of triangles with one texture and one state, as stored in the list.
struct DrawCommand {
    const Texture* Source = nullptr; // none: solid colour
    DrawState State;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    std::uint32_t Sequence = 0; // order of adding, which breaks ties of sorting order
};

// A vertex as it goes to the renderer: transformed, its colour premultiplied.
struct OutputVertex {
    Vec2 Position;
    Vec2 Uv;
    Color Premultiplied;
};

class DrawList {
public:
    void Clear();

    // Triangles given by indices into `vertices`, placed by `transform` and tinted by `tint`.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Affine& transform, Color tint, const DrawState& state);
    // A rectangle of `local` (before the transform) showing `uv` of the texture.
    void AddQuad(const Texture* texture, const Rect& local, const Rect& uv, const Affine& transform,
                 Color tint, const DrawState& state);
    // A sprite around its pivot, at its size in world units (before the transform); nine-sliced to
    // `size` when one is given and the sprite has borders, else stretched to it.
    void AddSprite(const Sprite& sprite, const Affine& transform, Color tint, const DrawState& state,
                   std::optional<Vec2> size = std::nullopt);
    // A solid rectangle.
    void AddRect(const Rect& local, const Affine& transform, Color color, const DrawState& state) {
        AddQuad(nullptr, local, {0, 0, 1, 1}, transform, color, state);
    }

    // The commands in drawing order: world before interface, then by sorting order, then order added.
    [[nodiscard]] std::vector<const DrawCommand*> Sorted() const;
    [[nodiscard]] const std::vector<DrawCommand>& Commands() const { return Items; }
    [[nodiscard]] const std::vector<OutputVertex>& Vertices() const { return Points; }
    [[nodiscard]] const std::vector<int>& Indices() const { return Order; }

    // Output pixels a unit of each space in the frame being drawn (1 when not drawing to a screen):
    // text uses it to render sharp glyphs at any window size.
    float PixelsPerWorldUnit = 1;
    float PixelsPerCanvasUnit = 1;

private:
    std::vector<DrawCommand> Items;
    std::vector<OutputVertex> Points;
    std::vector<int> Order;
};

// Whether two neighbouring commands can go to the device as one call: the same texture, blend, clip
// and space.
[[nodiscard]] bool SameBatch(const DrawCommand& a, const DrawCommand& b);
// The end of the batch of sorted commands that begins at `first`.
[[nodiscard]] std::size_t BatchEnd(std::span<const DrawCommand* const> commands, std::size_t first);
// The draw calls the list takes when drawn under lights: one a batch, where a change between lit and
// unlit world items also ends one. The light map's own calls are not counted.
[[nodiscard]] std::size_t CountDrawCalls(const DrawList& list);

// A component that draws. The renderer visits the active ones of every running scene in tree order
// (the current scene, then the scene that survives scene changes).
class Drawable : public Component {
public:
    virtual void Draw(DrawList& list) = 0;
};

} // namespace Brindlemoor::Engine
