#pragma once
// The scene tree: nodes that hold components.
//
// A node is active by its own flag and its ancestors'. Components receive hooks:
//   OnCreated     once, when the component's node is first active (even if the component is disabled)
//   OnEnabled     whenever it becomes active and enabled
//   OnFirstFrame  once, at the start of the first frame in which it is active and enabled
//   OnFrame       every frame while active and enabled (after its first frame)
//   OnAnimate, OnLayout: the later passes of a frame, for components that join them (Passes())
//   OnDisabled    whenever it stops being active and enabled
//   OnDestroyed   once, when it is destroyed, if it was ever created
// OnCreated and OnEnabled run before the call that caused them returns (adding a component, activating
// a node, enabling a component), and cascade. While a scene is being built nothing runs; the scene's
// Activate runs the whole cascade once it is wired. Destroy() takes effect at the frame's end, may be
// asked twice, and is safe in the middle of any pass: a node being destroyed takes no further hooks
// but OnDisabled and OnDestroyed.
//
//     Node& card = parent.AddChild("Card");
//     auto& panel = card.Add<SlotPanel>();
//     Handle<SlotPanel> later(&panel);   // reads as none once the panel is gone

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Brindlemoor::Engine {

class Node;
class Scene;

// The per-frame passes after the ordinary update that a component may join.
enum class Pass : unsigned { Update = 1, Animate = 2, Layout = 4 };
constexpr unsigned operator|(Pass a, Pass b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] Node& GetNode() const { return *OwnerNode; }
    [[nodiscard]] Scene& GetScene() const;

    [[nodiscard]] bool IsEnabled() const { return Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node, not being destroyed.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Removes this component (not its node) at the frame's end.
    void Destroy();
    [[nodiscard]] bool IsDestroying() const { return DestroyRequested; }

    [[nodiscard]] const std::shared_ptr<const char>& LifeToken() const { return Token; }

    // Which passes the component joins; asked once, when it is added. Update by default.
    [[nodiscard]] virtual unsigned Passes() const { return static_cast<unsigned>(Pass::Update); }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame(const FrameTime& /*time*/) {}
    virtual void OnAnimate(const FrameTime& /*time*/) {}
    virtual void OnLayout() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationSuspend(bool /*suspended*/) {}
    // The node was moved under another parent.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class Scene;

    Node* OwnerNode = nullptr;
    bool Enabled = true;
    bool CreatedRun = false;
    bool EnabledRun = false;
    bool FirstFrameRun = false;
    bool DestroyRequested = false;
    unsigned JoinedPasses = 0;
    // Where the scene's lists hold this component: all components, then one list a pass.
    std::array<std::size_t, 4> Slots{};
    std::shared_ptr<const char> Token = std::make_shared<const char>('\0');
};

// A reference that reads as none once its object is gone (a node or a component).
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* object) : Object(object) { // NOLINT(google-explicit-constructor)
        if (object != nullptr) {
            Token = object->LifeToken();
        }
    }
    [[nodiscard]] T* Get() const { return Token.expired() ? nullptr : Object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* Object = nullptr;
    std::weak_ptr<const char> Token;
};

class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    [[nodiscard]] const std::string& Name() const { return NodeName; }
    void SetName(std::string name) { NodeName = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return NodeTag; }
    void SetTag(std::string tag) { NodeTag = std::move(tag); }

    [[nodiscard]] Scene& GetScene() const { return *OwnerScene; }
    [[nodiscard]] Node* Parent() const { return ParentNode; }
    [[nodiscard]] std::size_t ChildCount() const { return ChildNodes.size(); }
    [[nodiscard]] Node& Child(std::size_t index) const { return *ChildNodes[index]; }
    // The first direct child with that name, or a path of names separated by '/'.
    [[nodiscard]] Node* Find(std::string_view path) const;

    Node& AddChild(std::string name = {});

    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T> [[nodiscard]] T* Get() const {
        for (const auto& component : Components) {
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && !component->DestroyRequested) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& component : Components) {
            if (auto* match = dynamic_cast<T*>(component.get());
                match != nullptr && !component->DestroyRequested) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This node and its descendants in tree order.
    template <class T> [[nodiscard]] T* FindInDescendants(bool includeInactive = false) const {
        if (!includeInactive && !IsActive()) {
            return nullptr;
        }
        if (auto* here = Get<T>()) {
            return here;
        }
        for (const auto& child : ChildNodes) {
            if (auto* below = child->FindInDescendants<T>(includeInactive)) {
                return below;
            }
        }
        return nullptr;
    }
    template <class T> void CollectInDescendants(std::vector<T*>& found, bool includeInactive = false) const {
        if (!includeInactive && !IsActive()) {
            return;
        }
        for (auto* match : GetAll<T>()) {
            found.push_back(match);
        }
        for (const auto& child : ChildNodes) {
            child->CollectInDescendants(found, includeInactive);
        }
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindAllInDescendants(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInDescendants(found, includeInactive);
        return found;
    }
    // This node or its nearest ancestor that has one.
    template <class T> [[nodiscard]] T* FindInAncestors() const {
        for (const Node* node = this; node != nullptr; node = node->ParentNode) {
            if (auto* found = node->Get<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    [[nodiscard]] bool IsSelfActive() const { return SelfActive; }
    // Active by its own flag and all its ancestors'.
    [[nodiscard]] bool IsActive() const { return HierarchyActive; }
    void SetActive(bool active);

    // Moves the node under another parent, in this scene or another, at a sibling index (-1: last).
    // With keepWorldPlace the node keeps where it stands in the world; otherwise its local values.
    void SetParent(Node& parent, int siblingIndex = -1, bool keepWorldPlace = false);
    [[nodiscard]] int SiblingIndex() const;
    // Clamped to the range of siblings; the last sibling is drawn on top.
    void SetSiblingIndex(int index);

    void Destroy();
    [[nodiscard]] bool IsDestroying() const { return DestroyRequested; }

    [[nodiscard]] const std::shared_ptr<const char>& LifeToken() const { return Token; }

    // Placement relative to the parent; y runs up, rotation in degrees counter-clockwise.
    Vec2 LocalPosition;
    float LocalRotation = 0;
    Vec2 LocalScale{1, 1};

    [[nodiscard]] Affine LocalTransform() const {
        return Affine::Compose(LocalPosition, LocalRotation, LocalScale);
    }
    [[nodiscard]] Affine WorldTransform() const;
    [[nodiscard]] Vec2 WorldPosition() const { return WorldTransform().Apply({}); }
    void SetWorldPosition(Vec2 position);

private:
    friend class Scene;
    friend class Component;
    Node(Scene& scene, Node* parent, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void UpdateHierarchyActive(bool parentActive);
    void MarkDestroying();
    void MoveToScene(Scene& scene);

    Scene* OwnerScene;
    Node* ParentNode;
    std::string NodeName;
    std::string NodeTag;
    bool SelfActive = true;
    bool HierarchyActive = false;
    bool DestroyRequested = false;
    std::vector<std::unique_ptr<Node>> ChildNodes;
    std::vector<std::unique_ptr<Component>> Components;
    std::shared_ptr<const char> Token = std::make_shared<const char>('\0');
};

} // namespace Brindlemoor::Engine
