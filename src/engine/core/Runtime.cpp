/*
 * Runs the game as a persistent scene plus at most one current scene, both driven through the same
 * ordered passes by Frame. Scene requests are only noted in PendingScene and carried out by
 * SwitchScene, late in the frame, so hooks do not normally lose their scene halfway through a
 * pass. Builders registered by name fill scenes and templates, and tasks are stepped between
 * updates and animations.
 */
#include "engine/core/Runtime.h"

#include "support/ErrorLog.h"

namespace Brindlemoor::Engine {

Runtime& Runtime::Instance() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() : PersistentScene(std::make_unique<Scene>("Persistent")) {
    // Activated while empty, so components added to active nodes here later get their hooks at
    // once.
    PersistentScene->Activate();
}

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    Scenes[std::move(name)] = std::move(builder);
}

void Runtime::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Templates[std::move(path)] = std::move(builder);
}

bool Runtime::HasScene(std::string_view name) const {
    return Scenes.find(name) != Scenes.end();
}

bool Runtime::HasTemplate(std::string_view path) const {
    return Templates.find(path) != Templates.end();
}

// The node is named after the last part of the path: "Prefabs/UI/FloatingText" gives
// "FloatingText". A path without a slash is used whole, because npos + 1 wraps to 0.
Node* Runtime::Instantiate(std::string_view path, Node& parent) {
    const auto found = Templates.find(path);
    if (found == Templates.end()) {
        ErrorLog::Instance().Write("Missing template: " + std::string(path));
        return nullptr;
    }
    // Built inactive and switched on whole, so that its hooks see the finished template.
    Node& node = parent.AddChild(std::string(path.substr(path.rfind('/') + 1)));
    node.SetActive(false);
    found->second(node);
    node.SetActive(true);
    return &node;
}

void Runtime::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        ErrorLog::Instance().Write("Unknown scene: " + std::string(name));
        return;
    }
    // A later request in the same frame replaces an earlier one.
    PendingScene = name;
}

void Runtime::LoadSceneNow(std::string_view name) {
    LoadScene(name);
    if (IsLoadPending()) {
        SwitchScene();
    }
}

void Runtime::SwitchScene() {
    // Emptied first, so that a load requested by a hook or builder during the switch is kept for
    // the next one.
    const std::string name = std::exchange(PendingScene, {});
    // The old scene object outlives its teardown until the new one is built, so that what both use
    // is still held when the old one lets go.
    std::unique_ptr<Scene> previous = std::move(CurrentScene);
    // CurrentScene is null while these hooks run, so look-ups from them reach only the persistent
    // scene.
    if (previous) {
        previous->Teardown();
    }
    CurrentScene = std::make_unique<Scene>(name);
    try {
        Scenes.at(name)(*CurrentScene);
    } catch (...) {
        Managers::ExceptionManager::HandleException("Runtime.LoadScene " + name, std::current_exception());
    }
    // Runs even after a builder threw, so whatever was built up to then goes live.
    CurrentScene->Activate();
    if (previous) {
        SceneUnloading.Raise(*previous);
    }
}

void Runtime::KeepAcrossScenes(Node& node) {
    node.SetParent(PersistentScene->Root(), -1, true);
}

Node* Runtime::FindWithTag(std::string_view tag) {
    if (CurrentScene) {
        if (Node* found = CurrentScene->FindWithTag(tag)) {
            return found;
        }
    }
    return PersistentScene->FindWithTag(tag);
}

void Runtime::StartTask(Component& owner, FrameTask task, std::string name) {
    // False from the moment destruction is requested, not only once the owner is freed. Disabling
    // the owner does not end the task. The handle is tested first because the other checks
    // dereference it.
    TaskRunner.Start(std::move(task), std::move(name), [handle = Handle<Component>(&owner)] {
        return handle && !handle->IsDestroying() && !handle->GetNode().IsDestroying();
    });
}

template <class Each> void Runtime::ForScenes(Each&& each) {
    each(*PersistentScene);
    if (CurrentScene) {
        each(*CurrentScene);
    }
}

void Runtime::Frame(float realSeconds) {
    const FrameTime& time = GameClock::Instance().Advance(realSeconds);
    InputStep(time.UnscaledDelta);
    // Both scenes finish a pass before either starts the next, the persistent one going first.
    ForScenes([](Scene& scene) { scene.RunFirstFrames(); });
    ForScenes([&time](Scene& scene) { scene.RunUpdates(time); });
    TaskRunner.StepAll();
    ForScenes([&time](Scene& scene) { scene.RunAnimations(time); });
    ForScenes([](Scene& scene) { scene.DestroyPending(); });
    if (IsLoadPending()) {
        SwitchScene();
    }
    // After the switch, so a new scene is laid out in the frame that loaded it, before its
    // first-frame hooks.
    ForScenes([](Scene& scene) { scene.RunLayout(); });
}

void Runtime::BroadcastQuit() {
    ForScenes([](Scene& scene) { scene.BroadcastQuit(); });
}

void Runtime::BroadcastFocus(bool focused) {
    ForScenes([focused](Scene& scene) { scene.BroadcastFocus(focused); });
}

void Runtime::BroadcastSuspend(bool suspended) {
    ForScenes([suspended](Scene& scene) { scene.BroadcastSuspend(suspended); });
}

void Runtime::Reset() {
    if (CurrentScene) {
        CurrentScene->Teardown();
        SceneUnloading.Raise(*CurrentScene);
        CurrentScene.reset();
    }
    PersistentScene->Teardown();
    SceneUnloading.Raise(*PersistentScene);
    // Cleared after the teardowns, which drops loads and tasks their hooks may have asked for.
    PendingScene.clear();
    TaskRunner.Clear();
    Scenes.clear();
    Templates.clear();
    GameClock::Instance().Reset();
}

} // namespace Brindlemoor::Engine
