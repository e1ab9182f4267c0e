#pragma once
// What every scene object of the game shares: switching scenes through the fade, saving the world,
// resuming the game, placing interface elements over the world, making interface elements from
// templates, and the hero's face.
//
// The event bases bind a view to the current hero or world (GameWorldManager's): they subscribe when
// enabled, unsubscribe when disabled or destroyed, and redraw with DoUpdate on each event.
//
//     class HealthText final : public GameObjects::HeroEventGameObject {
//         void AddEvents(Simulation::Hero& hero) override {
//             HeroSubscriptions += hero.DamageTaken.Connect([this](auto& sender, auto&) {
//             Hero_ValueChanged(sender); });
//         }
//         void DoUpdate(Simulation::Hero& hero) override { ... }
//     };

#include "engine/core/Node.h"
#include "support/Events.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Brindlemoor::Engine {
class Canvas;
class Image;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class GameWorld;
class Hero;
class Battler;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects {

class BaseGameObject : public Engine::Component {
public:
    // Set once a switch away from the scene is under way; never cleared (the object ends with its scene).
    bool IsSceneSwitching = false;
    // The root interface canvas, found on first use.
    Engine::Canvas* UIRoot = nullptr;

    // Fades the scene out and loads `scene`; at once when isImmediate or when the scene has no
    // whole-screen fade panel. A second request during a switch, from any object of the scene, does nothing.
    void SwitchScene(std::string_view scene, bool isImmediate = false);
    // True once any object of the running scene has begun a switch: input should be ignored from then on.
    [[nodiscard]] static bool IsAnySceneSwitching();
    bool SaveGameWorld();
    // Resumes the world and the engine's time, whatever overlay panels are open.
    static void UnPauseGame();
    // Shows the current hero's face (a sprite of the map-icon sheet) in the image.
    void SetRodentFaceImage(Engine::Image& image);
    // Places an interface element over a point of the world: the point (x + xOffset, y + yOffset) of
    // the node to follow, through the main camera.
    void MoveUIElementToWorldPosition(Engine::UiRect& uiElement, const Engine::Node& toFollow, float xOffset,
                                      float yOffset);
    static void MoveUIElementToScreenPosition(Engine::UiRect& uiElement, float x, float y);
    // Makes the template "Prefabs/UI/<name>" under the root canvas at (x, y); none when it is unknown.
    Engine::Node* CreateUIFromPrefab(std::string_view name, float x, float y);
    template <class T> T* CreateUIFromPrefab(std::string_view name, float x, float y) {
        Engine::Node* node = CreateUIFromPrefab(name, x, y);
        return node == nullptr ? nullptr : node->FindInDescendants<T>(true);
    }
    // The panel image this object belongs to: the nearest rectangle above it that marks a panel root
    // (an OverlayParentGameObject with an image). None outside every panel.
    [[nodiscard]] Engine::Image* GetFirstOverlayParent() const;
    // The root canvas of the scene (the first canvas found), remembered.
    Engine::Canvas* FindUIRoot();

protected:
    // Every subclass that overrides a hook calls the base's first.
    void OnCreated() override {}
};

// Binds a view to the current hero's events.
class HeroEventGameObject : public BaseGameObject {
public:
    // Subscribe to the hero's events (into HeroSubscriptions, which RemoveEvents clears).
    virtual void AddEvents(Simulation::Hero& hero) = 0;
    virtual void RemoveEvents(Simulation::Hero& hero);
    virtual void DoUpdate(Simulation::Hero& hero) = 0;
    void Hero_ValueChanged(Simulation::Hero& sender) { DoUpdate(sender); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    // The current world's hero, if a world is loaded.
    static Simulation::Hero* CurrentHero();
    Connections HeroSubscriptions;

private:
    bool Subscribed = false;
};

// Binds a view to the recomputation of the hero's stats.
class HeroCalculcatedStatsGameObject : public HeroEventGameObject {
public:
    // How many levels ahead a stat text shows its value.
    int FutureLevels = 0;
    void AddEvents(Simulation::Hero& hero) override;
};

// Binds a view to the current world's events.
class GameWorldEventGameObject : public BaseGameObject {
public:
    virtual void AddEvents(Simulation::GameWorld& world) = 0;
    virtual void RemoveEvents(Simulation::GameWorld& world);
    virtual void DoUpdate(Simulation::GameWorld& world) = 0;
    void GameWorld_ValueChanged(Simulation::GameWorld& sender) { DoUpdate(sender); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    static Simulation::GameWorld* CurrentWorld();
    Connections WorldSubscriptions;

private:
    bool Subscribed = false;
};

// A button that switches to a named scene.
class ChangeSceneOnClickGameObject : public BaseGameObject {
public:
    std::string SceneName;
    void OnClick();

protected:
    void OnCreated() override;
};

// Raised by SetRodentFaceImage when the face sheet is missing.
class MissingSpritesError : public std::runtime_error {
public:
    MissingSpritesError() : std::runtime_error("Could not find UI sprites") {}
};

} // namespace Brindlemoor::GameObjects
