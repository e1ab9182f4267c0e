/*
 * Reads puppets from JSON, poses their parts from an animator and draws them. A definition goes
 * through SetDefinition, which resets the per-part state; FollowAnimator then ties the parts to
 * the current controller and has Rig work out parents, pivots and evaluation order. PartTransforms
 * turns poses into transforms, which Draw uses for separate quads or, when the puppet is
 * see-through, passes to Compose to make a single picture. Hidden, Parents, Pivots and PoseIndex
 * are indexed by a part's position in the definition, so they have to be rebuilt whenever the
 * definition changes.
 */
#include "engine/animation/Puppet.h"
#include "engine/assets/Assets.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Brindlemoor::Engine {

// Also used while the definition is being read, when it sees just the parts read so far.
int PuppetDefinition::FindPart(std::string_view name) const {
    for (std::size_t index = 0; index < Parts.size(); ++index) {
        if (Parts[index].Name == name) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

namespace {

// A value with fewer than two numbers throws a JSON exception, which ReadPuppetDefinition turns
// into an error that names the puppet.
Vec2 PairOf(const nlohmann::json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

// A missing key and an explicit null both give an empty string; a value of another type throws.
std::string TextOr(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? std::string() : found->get<std::string>();
}

} // namespace

// Fails as a whole: one bad part throws and no partial puppet is returned.
PuppetDefinition ReadPuppetDefinition(std::string_view json, const std::string& display) {
    PuppetDefinition puppet;
    puppet.Path = display;
    try {
        const auto document = nlohmann::json::parse(json);
        // These defaults stand in for a missing key only. A key that is present but null or not a
        // number throws.
        puppet.PixelsPerUnit = document.value("pixelsPerUnit", 108.0F);
        puppet.Scale = document.value("scale", 1.0F);
        puppet.BodyPlan = TextOr(document, "bodyPlan");
        for (const auto& entry : document.at("parts")) {
            PuppetPart part;
            part.Name = entry.at("name").get<std::string>();
            const std::string parent = TextOr(entry, "parent");
            if (!parent.empty()) {
                // The search covers earlier parts only, so a parent's index is always lower than
                // its child's. Rig and Bounds rely on this to add up pivots in one forward pass.
                part.Parent = puppet.FindPart(parent);
                if (part.Parent < 0) {
                    throw std::runtime_error("part '" + part.Name + "' comes before its parent '" + parent +
                                             "'");
                }
            }
            // Without an order of its own a part takes its position in the file: the third part
            // gets 2.
            part.Order = entry.value("order", static_cast<int>(puppet.Parts.size()));
            part.Pivot = PairOf(entry.at("pivot"));
            part.Offset = PairOf(entry.at("offset"));
            part.Size = PairOf(entry.at("size"));
            // A part without an atlas rectangle stays in the list, because others can ride on it
            // and a clip can still show a sheet frame in its place.
            if (const auto atlas = entry.find("atlas"); atlas != entry.end() && !atlas->is_null()) {
                part.Atlas = Rect{atlas->at(0).get<float>(), atlas->at(1).get<float>(),
                                  atlas->at(2).get<float>(), atlas->at(3).get<float>()};
            }
            part.Slot = TextOr(entry, "slot");
            part.Variant = TextOr(entry, "variant");
            part.Visible = entry.value("visible", true);
            puppet.Parts.push_back(std::move(part));
        }
    } catch (const nlohmann::json::exception& failure) {
        throw std::runtime_error(display + ": " + failure.what());
    }
    // Sorts indices and leaves Parts alone, since Parent refers to positions there. Equal orders
    // keep file order: orders 2, 0, 2 give the drawing order 1, 0, 2, from back to front.
    puppet.DrawOrder.resize(puppet.Parts.size());
    std::iota(puppet.DrawOrder.begin(), puppet.DrawOrder.end(), 0);
    std::stable_sort(puppet.DrawOrder.begin(), puppet.DrawOrder.end(), [&](int a, int b) {
        return puppet.Parts[static_cast<std::size_t>(a)].Order <
               puppet.Parts[static_cast<std::size_t>(b)].Order;
    });
    return puppet;
}

PuppetLibrary& PuppetLibrary::Instance() {
    static PuppetLibrary library;
    return library;
}

// Keeps a null for a path that is missing or fails to read, so neither is tried again until Clear.
std::shared_ptr<const PuppetDefinition> PuppetLibrary::Load(std::string_view path) {
    for (const auto& [known, puppet] : Puppets) {
        if (known == path) {
            return puppet;
        }
    }
    std::shared_ptr<const PuppetDefinition> loaded;
    if (const auto text = TextAssets::Resolve(path, {".json"}) ? TextAssets::LoadText(path) : std::nullopt) {
        try {
            loaded = std::make_shared<const PuppetDefinition>(ReadPuppetDefinition(*text, std::string(path)));
        } catch (const std::exception& failure) {
            Managers::ExceptionManager::HandleException("PuppetLibrary.Load", failure);
        }
    }
    Puppets.emplace_back(std::string(path), loaded);
    return loaded;
}

// A puppet on show keeps its definition through its own shared pointer; later loads read the file
// again.
void PuppetLibrary::Clear() {
    Puppets.clear();
}

// A failed load still replaces the former definition, so on false the puppet shows nothing.
bool Puppet::Load(std::string_view path) {
    auto definition = PuppetLibrary::Instance().Load(path);
    SetDefinition(definition);
    return definition != nullptr;
}

// Puts visibility back to the definition's defaults, so variants and parts chosen earlier are lost
// and must be set again after this call. Forgetting the bound controller makes the next
// FollowAnimator bind afresh; until then Rig gives the puppet its own hierarchy.
void Puppet::SetDefinition(std::shared_ptr<const PuppetDefinition> definition) {
    Shown = std::move(definition);
    // An atlas carried by the definition comes first; otherwise the texture is loaded from the
    // definition's own path.
    Atlas = !Shown ? nullptr : Shown->Atlas ? Shown->Atlas : Assets::Instance().LoadTexture(Shown->Path);
    Hidden.clear();
    PoseIndex.clear();
    BoundController = nullptr;
    if (Shown) {
        for (const auto& part : Shown->Parts) {
            Hidden.push_back(!part.Visible);
        }
    }
    Rig(nullptr);
}

// Shows the parts of the slot that carry this variant and hides the slot's others. A variant that
// no part has empties the slot. While an animator names a variant for the slot, Draw goes by that
// instead.
void Puppet::SetVariant(std::string_view slot, std::string_view variant) {
    if (!Shown) {
        return;
    }
    for (std::size_t index = 0; index < Shown->Parts.size(); ++index) {
        const auto& part = Shown->Parts[index];
        if (part.Slot == slot) {
            Hidden[index] = part.Variant != variant;
        }
    }
}

void Puppet::SetPartVisible(std::string_view part, bool visible) {
    if (Shown) {
        if (const int index = Shown->FindPart(part); index >= 0) {
            Hidden[static_cast<std::size_t>(index)] = !visible;
        }
    }
}

// Tells this part's own setting only. Hidden parents and what the animator says are not
// considered, so a part reported visible may still not be drawn.
bool Puppet::IsPartVisible(std::string_view part) const {
    if (!Shown) {
        return false;
    }
    const int index = Shown->FindPart(part);
    return index >= 0 && !Hidden[static_cast<std::size_t>(index)];
}

// At 108 pixels per unit, a length of 54 source units becomes 0.5 in the world and stays 54 in the
// interface.
float Puppet::UnitsPerSource() const {
    return Space == DrawSpace::Interface || !Shown ? 1.0F : 1.0F / Shown->PixelsPerUnit;
}

// Takes rest positions from the puppet's own nesting before any attachment changes a parent, then
// expresses each pivot relative to its final parent. An attached part thus keeps its place at rest
// and only follows its new parent's movement.
void Puppet::Rig(const Controller* controller) {
    const std::size_t count = Shown ? Shown->Parts.size() : 0;
    Parents.assign(count, -1);
    Pivots.assign(count, {});
    EvaluationOrder.clear();
    if (!Shown) {
        return;
    }
    std::vector<Vec2> absolute(count);
    for (std::size_t index = 0; index < count; ++index) {
        const PuppetPart& part = Shown->Parts[index];
        Parents[index] = part.Parent;
        // Pivots in the file are relative to the parent: a parent at 10 with a child at 5 puts the
        // child at 15.
        absolute[index] =
            part.Parent >= 0 ? absolute[static_cast<std::size_t>(part.Parent)] + part.Pivot : part.Pivot;
    }
    if (controller) {
        // An attachment overrides the parent from the file. One that names a part this puppet
        // lacks is passed over, so a controller can be used with a puppet that has fewer parts.
        for (const auto& attachment : controller->Attachments) {
            const int child = Shown->FindPart(attachment.Part);
            const int parent = Shown->FindPart(attachment.To);
            if (child >= 0 && parent >= 0) {
                Parents[static_cast<std::size_t>(child)] = parent;
            }
        }
    }
    // Parents before children; a loop through the puppet's own nesting and the attachments is cut.
    std::vector<int> state(count, 0); // 0 new, 1 visiting, 2 placed
    // Goes up to the parent before placing the part itself. Starting from a hand on an arm on a
    // body, it places body, arm, hand. File order would not do, because an attachment may name a
    // parent that comes later in the file.
    auto visit = [&](auto& self, int index) -> void {
        auto& mark = state[static_cast<std::size_t>(index)];
        if (mark == 2) {
            return;
        }
        if (mark == 1) {
            Parents[static_cast<std::size_t>(index)] = -1;
            return;
        }
        mark = 1;
        if (const int parent = Parents[static_cast<std::size_t>(index)]; parent >= 0) {
            self(self, parent);
        }
        mark = 2;
        EvaluationOrder.push_back(index);
    };
    for (std::size_t index = 0; index < count; ++index) {
        visit(visit, static_cast<int>(index));
    }
    // Must follow the attachments, since it uses the final parents. A part at 40 that now rides on
    // one at 30 gets a pivot of 10, wherever its old parent was.
    for (std::size_t index = 0; index < count; ++index) {
        const int parent = Parents[index];
        Pivots[index] =
            parent >= 0 ? absolute[index] - absolute[static_cast<std::size_t>(parent)] : absolute[index];
    }
}

// Called at the start of drawing and posing, and returns early while controller and generation are
// unchanged. With no controller it rigs again only if one was bound before or the arrays do not
// fit the puppet.
void Puppet::FollowAnimator() {
    const Animator* animator = GetNode().Get<Animator>();
    const Controller* controller = animator ? animator->GetController() : nullptr;
    if (!controller) {
        if (BoundController != nullptr || Parents.size() != (Shown ? Shown->Parts.size() : 0)) {
            Rig(nullptr);
        }
        BoundController = nullptr;
        PoseIndex.clear();
        return;
    }
    if (controller == BoundController && animator->ControllerGeneration() == BoundGeneration) {
        return;
    }
    // A new controller may bring its own puppet (a hero swapped for another).
    if (!controller->Puppet.empty() && (!Shown || Shown->Path != controller->Puppet)) {
        // Has to come before the binding below, because Load clears BoundController and PoseIndex.
        // If the load fails, the controller is bound all the same, so the file is not asked for
        // again each frame.
        Load(controller->Puppet);
    }
    BoundController = controller;
    BoundGeneration = animator->ControllerGeneration();
    PoseIndex.clear();
    if (Shown) {
        for (const auto& part : Shown->Parts) {
            // A part that no clip names gets -1 and is left in its default pose.
            PoseIndex.push_back(controller->FindPart(part.Name));
        }
    }
    Rig(controller);
}

// Gives each part's transform in the node's space, in the order of the definition's parts. May
// change the puppet itself, through FollowAnimator.
std::vector<Affine> Puppet::PartTransforms() {
    std::vector<Affine> transforms;
    if (!Shown) {
        return transforms;
    }
    FollowAnimator();
    const Animator* animator = BoundController ? GetNode().Get<Animator>() : nullptr;
    const float unit = UnitsPerSource();
    transforms.assign(Shown->Parts.size(), Affine{});
    for (const int at : EvaluationOrder) {
        const auto index = static_cast<std::size_t>(at);
        PartPose pose;
        // The pose list is checked for length as well, so an index beyond its end falls back to
        // the default pose.
        if (animator && index < PoseIndex.size() && PoseIndex[index] >= 0 &&
            static_cast<std::size_t>(PoseIndex[index]) < animator->Poses().size()) {
            pose = animator->Poses()[static_cast<std::size_t>(PoseIndex[index])];
        }
        // Source units run y down and angles clockwise; the engine's run y up and counter-clockwise.
        const Vec2 position{(Pivots[index].X + pose.X) * unit, -(Pivots[index].Y + pose.Y) * unit};
        // Both the y position and the angle change sign. At 108 pixels per unit, a pivot at 54,
        // 108 with no offset lands at 0.5, -1, and a clockwise turn in the source stays clockwise
        // on screen.
        const Affine local = Affine::Compose(position, -pose.Rotation, {pose.ScaleX, pose.ScaleY});
        const int parent = Parents[index];
        transforms[index] = parent >= 0 ? transforms[static_cast<std::size_t>(parent)] * local : local;
    }
    return transforms;
}

// Measures the rest pose as the file describes it. Animation, attachments, variants and later
// visibility changes have no effect on it, so the box stays the same while the puppet moves. With
// no visible atlas part it is all zeros.
Rect Puppet::Bounds() const {
    if (!Shown) {
        return {};
    }
    const float unit = UnitsPerSource();
    std::vector<Vec2> pivots;
    float left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    for (const auto& part : Shown->Parts) {
        Vec2 pivot = part.Pivot;
        if (part.Parent >= 0) {
            pivot += pivots[static_cast<std::size_t>(part.Parent)];
        }
        // Stored before the skip below, because a part without a picture can still be the parent
        // of one that has one.
        pivots.push_back(pivot);
        if (!part.Atlas || !part.Visible) {
            continue;
        }
        const float x0 = (pivot.X + part.Offset.X) * unit, x1 = x0 + part.Size.X * unit;
        // The source's upper edge becomes the larger y. In interface units, a pivot at 10 with
        // offset -30 and size 20 gives a top of 20 and a bottom of 0.
        const float y1 = -(pivot.Y + part.Offset.Y) * unit, y0 = y1 - part.Size.Y * unit;
        // The first part sets the edges outright; comparing it with the initial zeros would
        // stretch the box to the node's origin.
        left = any ? std::min(left, x0) : x0;
        right = any ? std::max(right, x1) : x1;
        bottom = any ? std::min(bottom, y0) : y0;
        top = any ? std::max(top, y1) : y1;
        any = true;
    }
    return {left, bottom, right - left, top - bottom};
}

void Puppet::Draw(DrawList& list) {
    // Comes before the checks because it can replace both the definition and the atlas.
    FollowAnimator();
    if (!Shown || !Atlas || Alpha <= 0) {
        return;
    }
    const auto transforms = PartTransforms();
    const Animator* animator = BoundController ? GetNode().Get<Animator>() : nullptr;
    const Affine world = GetNode().WorldTransform();
    // The two alphas multiply: a tint at 0.8 on a puppet at 0.5 is drawn at 0.4.
    const Color tint = Tint.WithAlpha(Tint.A * Alpha);
    const DrawState state{.Space = Space, .SortingOrder = SortingOrder, .Lit = Lit};
    const float unit = UnitsPerSource();
    const auto width = static_cast<float>(Atlas->Width());
    const auto height = static_cast<float>(Atlas->Height());

    // A hidden part hides what rides on it too.
    std::vector<bool> shown(Shown->Parts.size(), true);
    for (const int at : EvaluationOrder) {
        const auto index = static_cast<std::size_t>(at);
        const PuppetPart& part = Shown->Parts[index];
        // Later sources win: the puppet's own setting, then the variant the animator names for the
        // slot, then what the clip says about this part. A clip can therefore show a part that its
        // variant hides.
        bool visible = !Hidden[index];
        if (animator) {
            if (!part.Slot.empty()) {
                if (const auto variant = animator->VariantOf(part.Slot)) {
                    visible = *variant == part.Variant;
                }
            }
            if (const auto clipSays = animator->VisibilityOf(part.Name)) {
                visible = *clipSays;
            }
        }
        const int parent = Parents[index];
        // Reads the parent's result and not just its setting, so hiding carries down the chain:
        // without the arm, neither the hand nor what it holds is drawn.
        shown[index] = visible && (parent < 0 || shown[static_cast<std::size_t>(parent)]);
    }

    // See-through, the parts are first put together into one picture, so that one part does not show
    // through another.
    if (Alpha < 1) {
        // The picture is in the node's space, so the world transform alone places it. The tint,
        // with its alpha, is applied here once to the whole and not to each part.
        if (Compose(transforms, shown)) {
            list.AddQuad(Composed.get(), ComposedArea, {0, 0, 1, 1}, world, tint, state);
        }
        return;
    }

    for (const int index : Shown->DrawOrder) {
        const auto at = static_cast<std::size_t>(index);
        const PuppetPart& part = Shown->Parts[at];
        if (!shown[at]) {
            continue;
        }
        const Affine placed = world * transforms[at];
        if (animator) {
            if (const auto frame = animator->SheetFrameOf(part.Name)) {
                // A sheet frame takes the place of the part's atlas picture. When the frame is not
                // valid the part draws nothing, rather than falling back to the atlas.
                Sprite sprite =
                    Assets::Instance().LoadSheet(frame->Sheet)->Frame(static_cast<std::size_t>(frame->Frame));
                if (sprite.IsValid()) {
                    // In the interface a source unit is a canvas unit; sheets are baked at 108 of them a
                    // world unit.
                    if (Space == DrawSpace::Interface) {
                        // With the sprite and the puppet both at 108 the result is 1, so a sheet
                        // pixel covers one canvas unit.
                        sprite.PixelsPerUnit /= Shown->PixelsPerUnit;
                    }
                    list.AddSprite(sprite, placed, tint, state);
                }
                continue;
            }
        }
        if (!part.Atlas) {
            continue;
        }
        const Rect& atlas = *part.Atlas;
        // The offset leads from the pivot to the picture's upper left corner. With offset -30 and
        // height 20 in y, the rectangle runs from 10 at the bottom to 30 at the top.
        const Rect local{part.Offset.X * unit, -(part.Offset.Y + part.Size.Y) * unit, part.Size.X * unit,
                         part.Size.Y * unit};
        // Atlas rectangles count down from the top, texture coordinates up from the bottom. In an
        // atlas 256 high, a region at 64 with height 64 runs from 0.5 to 0.75.
        const Rect uv{atlas.X / width, 1 - (atlas.Y + atlas.Height) / height, atlas.Width / width,
                      atlas.Height / height};
        list.AddQuad(Atlas.get(), local, uv, placed, tint, state);
    }
}

// Blends the shown atlas parts on the processor, in drawing order, into Composed and records in
// ComposedArea where that picture lies. With nothing to draw it returns false and leaves both as
// they were, so the caller must not use them then.
bool Puppet::Compose(const std::vector<Affine>& transforms, const std::vector<bool>& shown) {
    // With a scale of 0.5 and 108 pixels per unit the density is 54, so a part 216 source units
    // long, 2 units in the world, takes up 108 canvas pixels.
    const float unit = UnitsPerSource();
    // Canvas pixels a unit of the node's space: the atlas's own density.
    const float density = Shown->Scale / unit;
    // Points into the definition's part list, so an entry is good only for the length of this
    // call.
    struct Placed {
        const PuppetPart* Part;
        Affine ToAtlas;       // from the node's space to atlas pixels (x right, y down from the top)
        float X0, Y0, X1, Y1; // the part's extent in the node's space
    };
    std::vector<Placed> placed;
    float left = 0, bottom = 0, right = 0, top = 0;
    for (const int index : Shown->DrawOrder) {
        const auto at = static_cast<std::size_t>(index);
        const PuppetPart& part = Shown->Parts[at];
        if (!shown[at] || !part.Atlas) {
            continue;
        }
        const Rect local{part.Offset.X * unit, -(part.Offset.Y + part.Size.Y) * unit, part.Size.X * unit,
                         part.Size.Y * unit};
        const Rect& atlas = *part.Atlas;
        // Part space to atlas pixels: x from the local rectangle's left, y down from its top.
        const float sx = atlas.Width / local.Width, sy = atlas.Height / local.Height;
        // Take a rectangle from 10 to 30 in y and an atlas region at 64 with height 40. The scale
        // is 2, so y 30 maps to 64, the region's first row, and y 10 maps to 104, its end.
        const Affine partToAtlas{sx, 0, 0, -sy, atlas.X - local.X * sx, atlas.Y + local.Top() * sy};
        // Runs backwards, from node space to the part and on to the atlas. Each canvas pixel can
        // then look up its source, which leaves no holes where a part is turned or enlarged.
        Placed entry{&part, partToAtlas * transforms[at].Inverse(), 0, 0, 0, 0};
        bool first = true;
        // All four corners are needed, since in a turned part any of them can be the outermost.
        for (const Vec2 corner : {Vec2{local.X, local.Y}, Vec2{local.Right(), local.Y},
                                  Vec2{local.X, local.Top()}, Vec2{local.Right(), local.Top()}}) {
            const Vec2 p = transforms[at].Apply(corner);
            entry.X0 = first ? p.X : std::min(entry.X0, p.X);
            entry.X1 = first ? p.X : std::max(entry.X1, p.X);
            entry.Y0 = first ? p.Y : std::min(entry.Y0, p.Y);
            entry.Y1 = first ? p.Y : std::max(entry.Y1, p.Y);
            first = false;
        }
        // An empty list marks the first part, so the entry may be added only after these four
        // lines.
        left = placed.empty() ? entry.X0 : std::min(left, entry.X0);
        right = placed.empty() ? entry.X1 : std::max(right, entry.X1);
        bottom = placed.empty() ? entry.Y0 : std::min(bottom, entry.Y0);
        top = placed.empty() ? entry.Y1 : std::max(top, entry.Y1);
        placed.push_back(entry);
    }
    if (placed.empty()) {
        return false;
    }
    // Sizes are rounded up, so that a pose that moves a little keeps its texture.
    constexpr int Step = 16;
    // An extent of 100.2 pixels becomes 101 and then 112, while 112 stays 112. The minimum of 1
    // makes the smallest side 16.
    const int width =
        (std::max(1, static_cast<int>(std::ceil((right - left) * density))) + Step - 1) / Step * Step;
    const int height =
        (std::max(1, static_cast<int>(std::ceil((top - bottom) * density))) + Step - 1) / Step * Step;
    if (!Composed || Composed->Width() != width || Composed->Height() != height) {
        Composed = Texture::Create(width, height);
    }
    // Composed in straight colour, rows from the bottom, and handed to the texture once.
    Canvas.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::Clear());
    auto& canvas = Canvas;
    // The area uses the rounded size, not the measured one, or the picture would be squeezed when
    // drawn. The spare pixels lie on the right and at the top and stay clear.
    ComposedArea = {left, bottom, static_cast<float>(width) / density, static_cast<float>(height) / density};
    const auto atlasPixels = Atlas->RawPixels();
    const int atlasWidth = Atlas->Width();
    const int atlasHeight = Atlas->Height();
    for (const Placed& entry : placed) {
        const Rect& region = *entry.Part->Atlas;
        // Rounds outwards so that pixels partly covered at the edge are tried too, and limits the
        // range to the canvas, since the loops index it without a further check.
        const int x0 = std::max(0, static_cast<int>(std::floor((entry.X0 - left) * density)));
        const int x1 = std::min(width, static_cast<int>(std::ceil((entry.X1 - left) * density)));
        const int y0 = std::max(0, static_cast<int>(std::floor((entry.Y0 - bottom) * density)));
        const int y1 = std::min(height, static_cast<int>(std::ceil((entry.Y1 - bottom) * density)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Samples at the pixel's centre, hence the half.
                const Vec2 point{left + (static_cast<float>(x) + 0.5F) / density,
                                 bottom + (static_cast<float>(y) + 0.5F) / density};
                const Vec2 source = entry.ToAtlas.Apply(point);
                // Rejects points outside the part's own region, which would pick up neighbouring
                // pictures in the atlas. As atlas rows run downwards, Top is here the region's
                // lower edge.
                if (source.X < region.X || source.Y < region.Y || source.X >= region.Right() ||
                    source.Y >= region.Top()) {
                    continue;
                }
                // Guards the array access for a region that reaches past the edge of the texture.
                const int ax = std::clamp(static_cast<int>(source.X), 0, atlasWidth - 1);
                const int ay = std::clamp(static_cast<int>(source.Y), 0, atlasHeight - 1);
                const std::uint32_t rgba = atlasPixels[static_cast<std::size_t>(ay * atlasWidth + ax)];
                const auto channel = [&](int shift) {
                    return static_cast<float>((rgba >> shift) & 0xFF) / 255;
                };
                // Red sits in the lowest byte and alpha in the highest: 0x80FF0000 is blue at
                // about half alpha.
                const Color over{channel(0), channel(8), channel(16), channel(24)};
                // Besides saving work, this keeps alpha above zero in the division below.
                if (over.A <= 0) {
                    continue;
                }
                Color& under = canvas[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)];
                // Colours are not premultiplied, so the mix is divided by the combined alpha.
                // Half-transparent white over half-transparent black gives alpha 0.75 and a grey
                // of 0.5 / 0.75, about 0.67.
                const float alpha = over.A + under.A * (1 - over.A);
                auto mix = [&](float a, float b) {
                    return (a * over.A + b * under.A * (1 - over.A)) / alpha;
                };
                under = {mix(over.R, under.R), mix(over.G, under.G), mix(over.B, under.B), alpha};
            }
        }
    }
    // The texture may still hold the previous picture, and the loop below skips clear pixels, so
    // without this old parts would show through.
    Composed->Fill(Color::Clear());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color& pixel = canvas[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(x)];
            if (pixel.A > 0) {
                Composed->SetPixel(x, y, pixel);
            }
        }
    }
    Composed->Apply();
    return true;
}

} // namespace Brindlemoor::Engine
