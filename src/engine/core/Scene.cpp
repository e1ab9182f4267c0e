/*
 * Drives the components of one node tree: it runs their hooks in order, keeps one list per pass
 * and frees what was asked to go. Activate starts the tree, the Run methods then walk the lists
 * each frame, and DestroyPending empties the queues that Node::Destroy and Component::Destroy
 * fill. Hooks may change the tree at nearly any point, so loops go by index, node walks that call
 * hooks keep handles, and run flags are set before the hook is called. Unregistering leaves a null
 * hole in a list instead of shifting it, and Compact closes the holes after destruction.
 */
#include "engine/core/Scene.h"

#include "support/ErrorLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Brindlemoor::Engine {

namespace {

std::string TypeName(const Component& component) {
    int status = 0;
    // The demangled text is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : typeid(component).name();
    // Keeps what follows the last "::", so Brindlemoor::Engine::SlotPanel becomes SlotPanel.
    if (const auto colon = text.rfind("::"); colon != std::string::npos) {
        text.erase(0, colon + 2);
    }
    return text;
}

} // namespace

// Must be called while an exception is being handled, because it reads std::current_exception.
void Scene::ReportHookFailure(Component& component, const char* hook) {
    Managers::ExceptionManager::HandleException(TypeName(component) + "." + hook, std::current_exception());
}

Scene::Scene(std::string name)
    : SceneName(std::move(name)), RootNode(std::unique_ptr<Node>(new Node(*this, nullptr, "Root"))) {
    // The root has no parent to take this from; AddChild copies it down to the nodes below.
    RootNode->HierarchyActive = true;
}

Scene::~Scene() {
    // Without hooks: a scene that is simply dropped tells no one.
    RootNode.reset();
}

void Scene::Activate() {
    if (Activated) {
        return;
    }
    // Set before the first hook, so that components added by hooks during the cascade are started
    // by Node::Attach.
    Activated = true;
    RunCreatedAndEnabled(*RootNode);
    std::vector<Handle<Node>> nodes;
    // Collected first and run afterwards, because ForEachActive holds raw pointers that a hook
    // could invalidate. The activity is checked again for each node, since an earlier hook may
    // have switched it off.
    ForEachActive([&nodes](Node& node) { nodes.emplace_back(&node); });
    for (auto& handle : nodes) {
        if (Node* node = handle.Get(); node != nullptr && node != RootNode.get() && node->IsActive()) {
            RunCreatedAndEnabled(*node);
        }
    }
}

void Scene::RunCreatedAndEnabled(Node& node) {
    // Indexes, because a hook may add components to this very node.
    for (std::size_t i = 0; i < node.Components.size(); ++i) {
        Component& component = *node.Components[i];
        if (component.DestroyRequested || node.DestroyRequested || !node.HierarchyActive) {
            continue;
        }
        if (!component.CreatedRun) {
            // Set before the call: if the hook adds a component, this method is entered again for
            // the same node and must not repeat the hook.
            component.CreatedRun = true;
            Guard(component, "OnCreated", [&component] { component.OnCreated(); });
        }
        // Tested afresh, because OnCreated may have disabled or destroyed the component or
        // deactivated the node.
        if (component.Enabled && !component.EnabledRun && node.HierarchyActive &&
            !component.DestroyRequested) {
            component.EnabledRun = true;
            Guard(component, "OnEnabled", [&component] { component.OnEnabled(); });
        }
    }
}

void Scene::RunDisabled(Node& node) {
    for (std::size_t i = 0; i < node.Components.size(); ++i) {
        Component& component = *node.Components[i];
        // EnabledRun pairs the hooks: OnDisabled goes only to a component whose OnEnabled was
        // started. Being destroyed does not matter here, as such a component is still owed this
        // hook.
        if (component.EnabledRun) {
            component.EnabledRun = false;
            Guard(component, "OnDisabled", [&component] { component.OnDisabled(); });
        }
    }
}

void Scene::RunDestroyed(Node& node) {
    // Children come before the node's own components, so a parent's OnDestroyed runs after those
    // below it.
    for (std::size_t i = 0; i < node.ChildNodes.size(); ++i) {
        RunDestroyed(*node.ChildNodes[i]);
    }
    for (std::size_t i = 0; i < node.Components.size(); ++i) {
        Component& component = *node.Components[i];
        if (component.CreatedRun) {
            component.CreatedRun = false;
            Guard(component, "OnDestroyed", [&component] { component.OnDestroyed(); });
        }
    }
}

void Scene::RunFirstFrames() {
    auto& all = Lists[All];
    // The size is read anew each time, so a component added by one of these hooks gets its own
    // first frame in the same pass if it is active and enabled.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Component* component = all[i];
        if (component == nullptr || component->FirstFrameRun || !component->IsActiveAndEnabled()) {
            continue;
        }
        component->FirstFrameRun = true;
        Guard(*component, "OnFirstFrame", [component] { component->OnFirstFrame(); });
    }
}

void Scene::RunUpdates(const FrameTime& time) {
    auto& list = Lists[Updates];
    // Components added during the pass wait for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // A component enabled during this pass has not had its first-frame hook yet and is passed
        // over until the next frame has run it.
        if (component == nullptr || !component->FirstFrameRun || !component->IsActiveAndEnabled()) {
            continue;
        }
        Guard(*component, "OnFrame", [component, &time] { component->OnFrame(time); });
    }
}

void Scene::RunAnimations(const FrameTime& time) {
    auto& list = Lists[Animations];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // FirstFrameRun is not asked for here or in RunLayout, so a component that appears during
        // the updates can be animated and laid out before its first-frame hook.
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        Guard(*component, "OnAnimate", [component, &time] { component->OnAnimate(time); });
    }
}

void Scene::RunLayout() {
    auto& list = Lists[Layouts];
    // Fixed at the start, so components that join during the pass are left for the next layout.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        Guard(*component, "OnLayout", [component] { component->OnLayout(); });
    }
}

void Scene::DestroyNow(Node& node) {
    // An inactive node has nothing below it that is still enabled, so it goes straight to
    // OnDestroyed.
    if (node.HierarchyActive) {
        // Disable from the top down, as deactivating would.
        std::vector<Handle<Node>> subtree;
        std::vector<Node*> stack{&node};
        while (!stack.empty()) {
            Node* next = stack.back();
            stack.pop_back();
            subtree.emplace_back(next);
            for (auto it = next->ChildNodes.rbegin(); it != next->ChildNodes.rend(); ++it) {
                stack.push_back(it->get());
            }
        }
        for (auto& handle : subtree) {
            if (Node* alive = handle.Get()) {
                RunDisabled(*alive);
            }
        }
    }
    // The whole subtree has been disabled by now, so OnDestroyed hooks do not meet siblings or
    // children that are still enabled from before.
    RunDestroyed(node);
    // The root belongs to the scene and not to a parent's list, so it gets the hooks but is not
    // freed here.
    Node* parent = node.ParentNode;
    if (parent == nullptr) {
        return;
    }
    auto& siblings = parent->ChildNodes;
    // Erasing the owning pointer frees the subtree, and the node destructors take its components
    // out of the lists.
    std::erase_if(siblings, [&node](const auto& child) { return child.get() == &node; });
}

void Scene::DestroyPending() {
    // Hooks of what is destroyed may ask for more; go on until nothing is left.
    while (!PendingNodes.empty() || !PendingComponents.empty()) {
        // The queue is taken over whole, so requests made by hooks land in the emptied member and
        // are handled in the next round. The clear is needed because a moved-from vector has no
        // guaranteed content.
        auto components = std::move(PendingComponents);
        PendingComponents.clear();
        for (auto& handle : components) {
            Component* component = handle.Get();
            // The component may have been freed already along with its node.
            if (component == nullptr) {
                continue;
            }
            Node& owner = component->GetNode();
            if (component->EnabledRun) {
                component->EnabledRun = false;
                Guard(*component, "OnDisabled", [component] { component->OnDisabled(); });
            }
            if (component->CreatedRun) {
                component->CreatedRun = false;
                Guard(*component, "OnDestroyed", [component] { component->OnDestroyed(); });
            }
            // The list entry goes first, while the component still exists to give its slots; the
            // erase below frees it.
            Unregister(*component);
            std::erase_if(owner.Components,
                          [component](const auto& held) { return held.get() == component; });
        }
        auto nodes = std::move(PendingNodes);
        PendingNodes.clear();
        for (auto& handle : nodes) {
            if (Node* node = handle.Get()) {
                DestroyNow(*node);
            }
        }
    }
    // Left until the queues are empty, so that the lists are closed up once and not for each
    // object.
    if (HasHoles) {
        Compact();
    }
}

void Scene::Teardown() {
    for (std::size_t i = RootNode->ChildNodes.size(); i > 0; --i) {
        // Destroy only marks and queues, so the list keeps its length during the loop. Going
        // backwards queues the last child first, which is therefore destroyed first.
        RootNode->ChildNodes[i - 1]->Destroy();
    }
    for (auto& component : RootNode->Components) {
        component->Destroy();
    }
    // Components are handled before nodes in each round, so the root's own components go before
    // its children. The root itself stays and the scene remains activated.
    DestroyPending();
}

void Scene::BroadcastQuit() {
    // The size is read on each step, so components added by a hook during the broadcast are
    // reached too.
    for (std::size_t i = 0; i < Lists[All].size(); ++i) {
        if (Component* component = Lists[All][i]; component != nullptr && component->IsActiveAndEnabled()) {
            Guard(*component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
        }
    }
}

void Scene::BroadcastFocus(bool focused) {
    for (std::size_t i = 0; i < Lists[All].size(); ++i) {
        if (Component* component = Lists[All][i]; component != nullptr && component->IsActiveAndEnabled()) {
            Guard(*component, "OnApplicationFocus",
                  [component, focused] { component->OnApplicationFocus(focused); });
        }
    }
}

void Scene::BroadcastSuspend(bool suspended) {
    for (std::size_t i = 0; i < Lists[All].size(); ++i) {
        if (Component* component = Lists[All][i]; component != nullptr && component->IsActiveAndEnabled()) {
            Guard(*component, "OnApplicationSuspend",
                  [component, suspended] { component->OnApplicationSuspend(suspended); });
        }
    }
}

Node* Scene::FindWithTag(std::string_view tag) const {
    Node* found = nullptr;
    ForEachActive([&](Node& node) {
        // The walk cannot be stopped early; the null test keeps the first match in tree order.
        if (found == nullptr && node.Tag() == tag && !node.IsDestroying()) {
            found = &node;
        }
    });
    return found;
}

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    ForEachActive([&](Node& node) {
        if (node.Tag() == tag && !node.IsDestroying()) {
            found.push_back(&node);
        }
    });
    return found;
}

// Visits parents before children and siblings in order. The visitor must not free nodes, because
// the stack holds plain pointers; callers that run hooks collect handles first.
void Scene::ForEachActive(const std::function<void(Node&)>& visit) const {
    std::vector<Node*> stack{RootNode.get()};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (!node->IsActive()) {
            // Whatever hangs below an inactive node is inactive too, so the subtree is skipped.
            continue;
        }
        visit(*node);
        for (auto it = node->ChildNodes.rbegin(); it != node->ChildNodes.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
}

std::size_t Scene::ComponentCount() const {
    std::size_t count = 0;
    for (const Component* component : Lists[All]) {
        // Null entries are holes left by Unregister and do not count.
        count += component != nullptr ? 1 : 0;
    }
    return count;
}

void Scene::Register(Component& component) {
    if (component.JoinedPasses == 0) {
        // Bit 31 records that Passes() was asked, so a move to another scene does not ask again.
        // It also gets a component that joins no pass into the All list: 0 & ~0U would be 0, but
        // with bit 31 set the test succeeds.
        component.JoinedPasses = component.Passes() | (1U << 31U);
    }
    const unsigned passes = component.JoinedPasses;
    const std::pair<std::size_t, unsigned> lists[] = {{All, ~0U},
                                                      {Updates, static_cast<unsigned>(Pass::Update)},
                                                      {Animations, static_cast<unsigned>(Pass::Animate)},
                                                      {Layouts, static_cast<unsigned>(Pass::Layout)}};
    for (const auto& [list, bit] : lists) {
        if ((passes & bit) != 0) {
            // The index is noted so that Unregister finds the entry without a search.
            component.Slots[list] = Lists[list].size();
            Lists[list].push_back(&component);
        }
    }
}

void Scene::Unregister(Component& component) {
    for (std::size_t list = 0; list < ListCount; ++list) {
        auto& entries = Lists[list];
        const std::size_t slot = component.Slots[list];
        // A list the component never joined still has slot 0, which may hold another component, so
        // the pointer is compared before the entry is cleared.
        if (slot < entries.size() && entries[slot] == &component) {
            // Nulled and not erased, so that a pass looping by index neither skips nor repeats a
            // component.
            entries[slot] = nullptr;
            HasHoles = true;
        }
    }
}

void Scene::Compact() {
    for (std::size_t list = 0; list < ListCount; ++list) {
        auto& entries = Lists[list];
        std::erase(entries, nullptr);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Closing holes shifts entries, so the slots are renumbered: [a, null, c] becomes [a,
            // c] and c's slot goes from 2 to 1.
            entries[i]->Slots[list] = i;
        }
    }
    HasHoles = false;
}

} // namespace Brindlemoor::Engine
