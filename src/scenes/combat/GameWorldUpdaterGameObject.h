#pragma once
// The fight's driver: the only place the world is stepped while a quest is played. Once a rendered
// frame it steps the combat auto-player, then (unless the world is paused) the world, the backdrop
// layers, the quest-completion check and the views of the hero, the enemies, the quest items and the
// chests, in that order. It also saves the game when the application quits, gains or loses focus,
// or is suspended or resumed.
//
// Beside it, the two small objects of the fight scene: the viewport fit to a 16:9 picture and the
// text that names the quest's location.

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

#include <vector>

namespace Brindlemoor::Engine {
class Camera;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation::Maps {
struct TerrainType;
}

namespace Brindlemoor::GameObjects {
class FadePanelGameObject;
}

namespace Brindlemoor::GameObjects::AutoPlayers {
class CombatAutoPlayerGameObject;
}

namespace Brindlemoor::GameObjects::CombatScene {

class BackgroundTileLayerGameObject;
class EnemySpawnerGameObject;
class HeroGameObject;
class QuestObjectiveItemSpawnerGameObject;
class TreasureChestSpawnerGameObject;

class GameWorldUpdaterGameObject : public BaseGameObject {
public:
    // Set in the scene. All but the hero view and the fade panel are optional.
    std::vector<Engine::Handle<BackgroundTileLayerGameObject>> BackgroundLayers;
    Engine::Handle<HeroGameObject> Hero;
    Engine::Handle<EnemySpawnerGameObject> EnemySpawner;
    // Its tick runs first in every frame, also while the world is paused.
    Engine::Handle<AutoPlayers::CombatAutoPlayerGameObject> CombatAutoPlayer;
    Engine::Handle<QuestObjectiveItemSpawnerGameObject> QuestObjectiveItemSpawner;
    Engine::Handle<TreasureChestSpawnerGameObject> TreasureChestSpawner;
    Engine::Handle<FadePanelGameObject> FadePanel;
    Engine::Camera* MainCamera = nullptr;

    // The current quest's backdrop, set when the scene starts; Grassland's for a place without one.
    const Simulation::Maps::TerrainType* TerrainType = nullptr;
    bool IsSaving = false;

    // One frame of the fight.
    void Step(float dt);
    // Saves the game unless a save of the driver's is already running.
    void DoSave();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationSuspend(bool suspended) override;
};

// Fits the picture to 16:9 whatever the window's shape, with bands above and below or at the sides.
class ScreenUpdaterGameObject : public BaseGameObject {
public:
    float ScreenWidth = 0;
    float ScreenHeight = 0;
    // The picture's rectangle in the window, 0 to 1 from the bottom-left corner.
    Engine::Rect Viewport{0, 0, 1, 1};
    Event<ScreenUpdaterGameObject&> ScreenResolutionChanged;

    // The viewport for a window of this size in pixels.
    static Engine::Rect ViewportFor(float width, float height);
    void ChangeCamera();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

// Names the quest's place as the fight opens, then fades away so that it never hides the fight.
class LocationIntroGameObject : public BaseGameObject {
public:
    Engine::Text* Text = nullptr;
    // Seconds of play the name stays, and how long it takes to fade.
    float ShowSeconds = 3;
    float FadeSeconds = 1;

    void DoTranslation();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    float Shown = 0;
};

} // namespace Brindlemoor::GameObjects::CombatScene
