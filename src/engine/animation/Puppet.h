#pragma once
// A puppet: a character or object made of rigid parts in a hierarchy, cut from one atlas by the baker
// (docs/assets.md, "Puppets"). It draws as one sprite: one sorting order, one tint and one alpha, in the
// world or in the interface, posed by the animator on its node.
//
//     Node& hero = stage.AddChild("Hero");
//     auto& puppet = hero.Add<Puppet>();
//     puppet.SortingOrder = 200;
//     hero.Add<Animator>().LoadController("Animations/Heroes/Mouse/hero_mouse"); // the puppet follows
//
// In the world a puppet is drawn at its baked size (108 source units a world unit); in the interface,
// one source unit is one canvas unit.

#include "engine/animation/Animator.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {

struct PuppetPart {
    std::string Name;
    int Parent = -1;
    int Order = 0;
    // In source units, y down: the pivot relative to the parent's pivot, and the image's top-left
    // corner relative to the part's own pivot.
    Vec2 Pivot;
    Vec2 Offset;
    Vec2 Size;
    std::optional<Rect> Atlas; // pixels from the atlas's top-left corner; none: nothing of its own
    std::string Slot;
    std::string Variant;
    bool Visible = true;
};

struct PuppetDefinition {
    std::string Path;
    float PixelsPerUnit = 108;
    float Scale = 1; // atlas pixels a source unit
    std::string BodyPlan;
    // Set for a puppet made in code; a loaded one's atlas comes from the asset store under Path.
    std::shared_ptr<Texture> Atlas;
    std::vector<PuppetPart> Parts; // parents before children
    std::vector<int> DrawOrder;    // part indices, back to front

    [[nodiscard]] int FindPart(std::string_view name) const;
};

// Reads a puppet's JSON; throws on a malformed document.
[[nodiscard]] PuppetDefinition ReadPuppetDefinition(std::string_view json, const std::string& display);

// Puppet layouts by asset path, read once. A missing puppet gives none without a message; a broken one
// gives none and one error-log entry. The atlas is the asset store's, held by each puppet that shows it.
class PuppetLibrary {
public:
    static PuppetLibrary& Instance();
    [[nodiscard]] std::shared_ptr<const PuppetDefinition> Load(std::string_view path);
    void Clear();

private:
    std::vector<std::pair<std::string, std::shared_ptr<const PuppetDefinition>>> Puppets;
};

class Puppet : public Drawable {
public:
    // Shows a puppet by asset path ("Animations/Enemies/fox/puppet"); false when none loads. An animator
    // whose controller names a puppet sets it by itself.
    bool Load(std::string_view path);
    void SetDefinition(std::shared_ptr<const PuppetDefinition> definition);
    [[nodiscard]] const PuppetDefinition* Definition() const { return Shown.get(); }

    int SortingOrder = 0;
    Color Tint = Color::White();
    float Alpha = 1;
    DrawSpace Space = DrawSpace::World;
    bool Lit = true;

    // Shows another variant in a slot, or hides and shows a part; the current clip may still say
    // otherwise while it plays.
    void SetVariant(std::string_view slot, std::string_view variant);
    void SetPartVisible(std::string_view part, bool visible);
    [[nodiscard]] bool IsPartVisible(std::string_view part) const;

    // Each part's transform from the puppet's node space, after the current pose; by part index.
    [[nodiscard]] std::vector<Affine> PartTransforms();
    // The rest pose's extent in the node's space (width known at once, before anything is drawn).
    [[nodiscard]] Rect Bounds() const;

    void Draw(DrawList& list) override;
    // Takes up the animator's controller on the same node (and the puppet it names); the animator
    // calls it when its controller changes, and drawing does too.
    void FollowAnimator();

private:
    // The hierarchy in force: the puppet's own nesting and the controller's attachments.
    void Rig(const Controller* controller);
    [[nodiscard]] float UnitsPerSource() const;
    // Puts the shown parts together into one picture (Composed, covering ComposedArea of the node's space).
    bool Compose(const std::vector<Affine>& transforms, const std::vector<bool>& shown);

    std::shared_ptr<const PuppetDefinition> Shown;
    std::shared_ptr<Texture> Atlas;
    std::vector<bool> Hidden;   // by part
    std::vector<int> PoseIndex; // by part: index into the animator's poses, or -1
    std::vector<int> Parents;   // by part
    std::vector<Vec2> Pivots;   // by part, relative to its parent's pivot
    std::vector<int> EvaluationOrder;
    std::shared_ptr<Texture> Composed;
    std::vector<Color> Canvas;
    Rect ComposedArea;
    unsigned long long BoundGeneration = 0;
    const Controller* BoundController = nullptr;
};

} // namespace Brindlemoor::Engine
