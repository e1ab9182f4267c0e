#pragma once
// A scene: one tree of nodes with the lists that drive its per-frame passes.

#include "engine/core/Node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return SceneName; }
    [[nodiscard]] Node& Root() { return *RootNode; }
    [[nodiscard]] const Node& Root() const { return *RootNode; }

    // Runs the created and enabled hooks of the wired tree; hooks run immediately from then on.
    void Activate();
    [[nodiscard]] bool IsActivated() const { return Activated; }

    // The passes of one frame, in the order the runtime calls them.
    void RunFirstFrames();
    void RunUpdates(const FrameTime& time);
    void RunAnimations(const FrameTime& time);
    void RunLayout();
    // Destroys what was asked for during the frame, including what those hooks ask for in turn.
    void DestroyPending();
    // Disables and destroys everything; the scene stays usable as an empty one.
    void Teardown();

    void BroadcastQuit();
    void BroadcastFocus(bool focused);
    void BroadcastSuspend(bool suspended);

    // Look-ups. Tagged nodes count only while active.
    template <class T> [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        return RootNode->FindInDescendants<T>(includeInactive);
    }
    template <class T> [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return RootNode->FindAllInDescendants<T>(includeInactive);
    }
    [[nodiscard]] Node* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<Node*> FindAllWithTag(std::string_view tag) const;

    // Walks active nodes in tree order (the drawing order of the interface).
    void ForEachActive(const std::function<void(Node&)>& visit) const;

    [[nodiscard]] std::size_t ComponentCount() const;

private:
    friend class Node;
    friend class Component;

    enum List : std::size_t { All = 0, Updates = 1, Animations = 2, Layouts = 3, ListCount = 4 };

    void Register(Component& component);
    void Unregister(Component& component);
    void Compact();
    // Runs a hook, writing an escaping failure to the error log; the frame goes on.
    template <class Call> static void Guard(Component& component, const char* hook, Call&& call) {
        try {
            call();
        } catch (...) {
            ReportHookFailure(component, hook);
        }
    }
    // Reports the exception being handled, tagged with the component's type and the hook.
    static void ReportHookFailure(Component& component, const char* hook);
    void RunCreatedAndEnabled(Node& node);
    void RunDisabled(Node& node);
    void RunDestroyed(Node& node);
    void DestroyNow(Node& node);

    std::string SceneName;
    std::unique_ptr<Node> RootNode;
    bool Activated = false;
    std::array<std::vector<Component*>, ListCount> Lists;
    bool HasHoles = false;
    std::vector<Handle<Node>> PendingNodes;
    std::vector<Handle<Component>> PendingComponents;
};

} // namespace Brindlemoor::Engine
