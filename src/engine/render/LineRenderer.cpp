#include "engine/render/LineRenderer.h"

#include <cmath>

namespace Brindlemoor::Engine {

void LineRenderer::Draw(DrawList& list) {
    if (Points.size() < 2 || Width <= 0 || Tint.A <= 0) {
        return;
    }
    const Affine transform = WorldSpace ? Affine{} : GetNode().WorldTransform();
    std::vector<Vec2> path;
    path.reserve(Points.size() + 1);
    for (const Vec2& point : Points) {
        path.push_back(transform.Apply(point));
    }
    if (Loop) {
        path.push_back(path.front());
    }
    // Each point gets two vertices, pushed out along the mean of its segments' normals, so that
    // the segments join without gaps.
    auto normal = [](Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        const float length = along.Length();
        return length > 0 ? Vec2{-along.Y / length, along.X / length} : Vec2{};
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const float half = Width / 2;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 before = i > 0 ? normal(path[i - 1], path[i]) : normal(path[i], path[i + 1]);
        const Vec2 after = i + 1 < path.size() ? normal(path[i], path[i + 1]) : before;
        Vec2 side = before + after;
        const float length = side.Length();
        side = length > 0 ? side / length : before;
        // Keeps the width across a bend, up to a limit for sharp turns.
        const float cosine = side.X * after.X + side.Y * after.Y;
        const float reach = half / std::max(cosine, 0.25F);
        vertices.push_back({path[i] + side * reach, {0, 0}});
        vertices.push_back({path[i] - side * reach, {0, 1}});
        if (i > 0) {
            const int base = static_cast<int>(2 * (i - 1));
            for (int offset : {0, 1, 3, 0, 3, 2}) {
                indices.push_back(base + offset);
            }
        }
    }
    list.AddTriangles(nullptr, vertices, indices, {}, Tint,
                      {.Space = Space, .SortingOrder = SortingOrder, .Lit = Lit});
}

} // namespace Brindlemoor::Engine
