#pragma once
// The running game: the current scene, the scene that survives scene changes, registered scene and
// template builders, per-frame tasks, and the order of one frame.
//
// A frame is: (input, by the platform) first-frame hooks, updates, tasks, animators, destruction,
// a pending scene load, layout; the platform then draws. Scenes and templates are C++ builders
// registered by name or path:
//
//     Runtime::Instance().RegisterScene("MainMenuScene", [](Scene& scene) { BuildMainMenu(scene.Root()); });
//     Runtime::Instance().RegisterTemplate("Prefabs/UI/FloatingText", [](Node& node) { ... });
//     Runtime::Instance().LoadScene("MainMenuScene");   // takes effect at the frame's end

#include "engine/core/Scene.h"
#include "support/Events.h"
#include "support/FrameTasks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Brindlemoor::Engine {

class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    // Fills a fresh node (already placed under its parent) with the template's children and components.
    using TemplateBuilder = std::function<void(Node&)>;

    static Runtime& Instance();

    void RegisterScene(std::string name, SceneBuilder builder);
    void RegisterTemplate(std::string path, TemplateBuilder builder);
    [[nodiscard]] bool HasScene(std::string_view name) const;
    [[nodiscard]] bool HasTemplate(std::string_view path) const;

    // Builds a template's node under the parent; none, with an error-log entry, for an unknown path.
    Node* Instantiate(std::string_view path, Node& parent);

    // Asks for a scene; the old one is torn down and the new one built at the end of this frame.
    // Unknown names are reported and ignored.
    void LoadScene(std::string_view name);
    [[nodiscard]] bool IsLoadPending() const { return !PendingScene.empty(); }
    // Loads at once, outside a frame (start-up and tests).
    void LoadSceneNow(std::string_view name);

    [[nodiscard]] Scene* Current() { return CurrentScene.get(); }
    [[nodiscard]] Scene& Persistent() { return *PersistentScene; }
    // Moves a node (a root-level one of the current scene) into the scene that survives scene changes.
    void KeepAcrossScenes(Node& node);

    // Look-ups over the running scenes: the current one first, then the persistent one.
    template <class T> [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
        if (CurrentScene) {
            if (T* found = CurrentScene->FindObjectOfType<T>(includeInactive)) {
                return found;
            }
        }
        return PersistentScene->FindObjectOfType<T>(includeInactive);
    }
    [[nodiscard]] Node* FindWithTag(std::string_view tag);

    FrameTaskRunner& Tasks() { return TaskRunner; }
    // Starts a task that ends with its owner: once the component is destroyed it is not stepped again.
    void StartTask(Component& owner, FrameTask task, std::string name = {});

    // One frame of `realSeconds`, through the game clock.
    void Frame(float realSeconds);
    // Raised at the start of each frame, with its unscaled time, for the input to finish reading the
    // frame's events before any hook runs.
    Event<float> InputStep;

    void BroadcastQuit();
    void BroadcastFocus(bool focused);
    void BroadcastSuspend(bool suspended);

    // Tears everything down and forgets the registrations (tests start each case afresh).
    void Reset();

    // Raised for a scene that was torn down, once the scene after it is built and before the old one is
    // freed: what the old one alone used can go.
    Event<Scene&> SceneUnloading;

private:
    Runtime();
    void SwitchScene();
    template <class Each> void ForScenes(Each&& each);

    std::map<std::string, SceneBuilder, std::less<>> Scenes;
    std::map<std::string, TemplateBuilder, std::less<>> Templates;
    std::unique_ptr<Scene> CurrentScene;
    std::unique_ptr<Scene> PersistentScene;
    std::string PendingScene;
    FrameTaskRunner TaskRunner;
};

} // namespace Brindlemoor::Engine
