/*
 * Keeps the node tree and its flags consistent and decides when a change must reach the
 * components' hooks. Changes to activity, enabling and parenthood first bring the stored state up
 * to date, then hand over to the scene, which runs the hooks and records in each component which
 * of them have run. Destruction only marks and queues here; Scene::DestroyPending does the
 * freeing. Nodes own their children and components, while the scene's lists hold raw pointers, so
 * each attach, move or destructor must register or unregister to match.
 */
#include "engine/core/Node.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Engine {

Component::~Component() = default;

Scene& Component::GetScene() const {
    return OwnerNode->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (Enabled == enabled) {
        return;
    }
    // The flag is stored even when no hook can run yet; the scene reads it when the node becomes
    // active or the scene is activated.
    Enabled = enabled;
    Scene& scene = GetScene();
    if (!scene.IsActivated() || !OwnerNode->IsActive() || DestroyRequested) {
        return;
    }
    if (enabled) {
        // Covers the whole node, but the run flags keep components that already had their hooks
        // from getting them again.
        scene.RunCreatedAndEnabled(*OwnerNode);
    } else if (EnabledRun) {
        EnabledRun = false;
        Scene::Guard(*this, "OnDisabled", [this] { OnDisabled(); });
    }
}

bool Component::IsActiveAndEnabled() const {
    return Enabled && !DestroyRequested && OwnerNode->IsActive() && !OwnerNode->IsDestroying();
}

void Component::Destroy() {
    if (DestroyRequested) {
        return;
    }
    // The component stays allocated and registered until the scene works through its queue, so a
    // pass that is calling it can finish.
    DestroyRequested = true;
    GetScene().PendingComponents.emplace_back(this);
}

Node::Node(Scene& scene, Node* parent, std::string name)
    : OwnerScene(&scene), ParentNode(parent), NodeName(std::move(name)) {}

Node::~Node() {
    // Children first, so that nothing below outlives what it hangs from.
    ChildNodes.clear();
    // The scene's lists hold raw pointers, so the entries must go before the components are freed.
    for (auto& component : Components) {
        OwnerScene->Unregister(*component);
    }
}

// Walks one name per step: "Panel/Title" looks for Panel among the children, then Title among
// Panel's children. Only the first match at each level is followed, with no turning back to a
// later sibling of the same name. An empty path gives this node itself.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        const auto end = path.find('/');
        const auto name = path.substr(0, end);
        const Node* next = nullptr;
        for (const auto& child : node->ChildNodes) {
            if (child->NodeName == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        node = next;
        path = end == std::string_view::npos ? std::string_view{} : path.substr(end + 1);
    }
    return const_cast<Node*>(node);
}

Node& Node::AddChild(std::string name) {
    auto child = std::unique_ptr<Node>(new Node(*OwnerScene, this, std::move(name)));
    // The new node has no components yet, so copying the parent's state needs no hooks. A child
    // added below a node being destroyed counts as being destroyed too and goes with it.
    child->HierarchyActive = HierarchyActive;
    child->DestroyRequested = DestroyRequested;
    ChildNodes.push_back(std::move(child));
    return *ChildNodes.back();
}

void Node::Attach(std::unique_ptr<Component> component) {
    // The owner must be set before registration and hooks, because GetScene and the hooks reach
    // the scene through it.
    component->OwnerNode = this;
    Component& added = *component;
    Components.push_back(std::move(component));
    OwnerScene->Register(added);
    if (OwnerScene->IsActivated() && HierarchyActive && !DestroyRequested) {
        OwnerScene->RunCreatedAndEnabled(*this);
    }
}

void Node::SetActive(bool active) {
    if (SelfActive == active) {
        return;
    }
    SelfActive = active;
    // The root has no parent and counts as hanging from an active one.
    UpdateHierarchyActive(ParentNode == nullptr || ParentNode->HierarchyActive);
}

void Node::UpdateHierarchyActive(bool parentActive) {
    const bool now = parentActive && SelfActive;
    if (now == HierarchyActive) {
        return;
    }
    HierarchyActive = now;
    // Hooks run after the whole subtree's flag is right, so that a hook sees a consistent tree.
    std::vector<Node*> subtree;
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        subtree.push_back(node);
        // Pushed in reverse so that the first child is popped first, which gives tree order with
        // parents before children.
        for (auto it = node->ChildNodes.rbegin(); it != node->ChildNodes.rend(); ++it) {
            Node* child = it->get();
            child->HierarchyActive = node->HierarchyActive && child->SelfActive;
            // When activating, a child switched off by its own flag stops the walk there, and its
            // subtree stays inactive.
            if (child->HierarchyActive == now) {
                stack.push_back(child);
            }
        }
    }
    if (!OwnerScene->IsActivated() || DestroyRequested) {
        return;
    }
    // Handles, because a hook may free nodes further down the list. The flag is compared again
    // below, since a hook may also have switched a node back.
    std::vector<Handle<Node>> handles(subtree.begin(), subtree.end());
    for (auto& handle : handles) {
        Node* node = handle.Get();
        if (node == nullptr || node->HierarchyActive != now) {
            continue;
        }
        if (now) {
            OwnerScene->RunCreatedAndEnabled(*node);
        } else {
            OwnerScene->RunDisabled(*node);
        }
    }
}

void Node::SetParent(Node& parent, int siblingIndex, bool keepWorldPlace) {
    if (&parent == ParentNode && siblingIndex < 0) {
        return;
    }
    for (const Node* up = &parent; up != nullptr; up = up->ParentNode) {
        if (up == this) {
            return; // a node cannot hang below itself
        }
    }
    if (ParentNode == nullptr) {
        return; // the root stays where it is
    }
    // Taken before the node is unhooked, while the old chain of parents still defines its place.
    const Affine world = WorldTransform();
    auto& siblings = ParentNode->ChildNodes;
    auto self = std::find_if(siblings.begin(), siblings.end(),
                             [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<Node> owned = std::move(*self);
    siblings.erase(self);

    auto& destination = parent.ChildNodes;
    // Counted after the node has left its old place, which matters within one parent: moving a
    // from [a, b, c] to index 1 gives [b, a, c].
    const auto index = siblingIndex < 0
                           ? destination.size()
                           : std::min(static_cast<std::size_t>(siblingIndex), destination.size());
    destination.insert(destination.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    ParentNode = &parent;
    if (&parent.GetScene() != OwnerScene) {
        MoveToScene(parent.GetScene());
    }
    if (keepWorldPlace) {
        // Solves parent * local = world for local, then splits it: the column lengths are the
        // scale and the x column's direction is the rotation. With A = 0 and B = 2, the x scale is
        // 2 and the rotation 90 degrees.
        const Affine local = parent.WorldTransform().Inverse() * world;
        LocalPosition = {local.E, local.F};
        LocalScale = {std::sqrt(local.A * local.A + local.B * local.B),
                      std::sqrt(local.C * local.C + local.D * local.D)};
        LocalRotation = std::atan2(local.B, local.A) * 180.0F / 3.14159265358979F;
    }
    for (auto& component : Components) {
        Scene::Guard(*component, "OnParentChanged", [&component] { component->OnParentChanged(); });
    }
    UpdateHierarchyActive(parent.HierarchyActive);
}

void Node::MoveToScene(Scene& scene) {
    for (auto& component : Components) {
        OwnerScene->Unregister(*component);
    }
    OwnerScene = &scene;
    for (auto& component : Components) {
        scene.Register(*component);
    }
    for (auto& child : ChildNodes) {
        child->MoveToScene(scene);
    }
}

int Node::SiblingIndex() const {
    if (ParentNode == nullptr) {
        return 0;
    }
    const auto& siblings = ParentNode->ChildNodes;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (ParentNode == nullptr) {
        return;
    }
    auto& siblings = ParentNode->ChildNodes;
    const auto from = static_cast<std::size_t>(SiblingIndex());
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
    if (from == to) {
        return;
    }
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position: a moved to 2 in [a, b, c] leaves [b, c] and ends as [b, c,
    // a].
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
}

void Node::Destroy() {
    if (DestroyRequested) {
        return;
    }
    MarkDestroying();
    // Only the top of the subtree is queued; the descendants are marked and are freed along with
    // it.
    OwnerScene->PendingNodes.emplace_back(this);
}

void Node::MarkDestroying() {
    DestroyRequested = true;
    for (auto& child : ChildNodes) {
        child->MarkDestroying();
    }
}

Affine Node::WorldTransform() const {
    Affine world = LocalTransform();
    for (const Node* up = ParentNode; up != nullptr; up = up->ParentNode) {
        // Each ancestor goes on the left, so the node's own transform is applied first and the
        // root's last. Nothing is cached; the cost grows with depth.
        world = up->LocalTransform() * world;
    }
    return world;
}

void Node::SetWorldPosition(Vec2 position) {
    LocalPosition = ParentNode == nullptr ? position : ParentNode->WorldTransform().Inverse().Apply(position);
}

} // namespace Brindlemoor::Engine
