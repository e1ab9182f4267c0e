#pragma once
// One parallax layer of the fight's backdrop. At creation it takes its layer of the current quest's
// terrain and lays a row of tiles across the screen; on a layer with walls it also stands a wall
// beyond each end of the hero's corridor and a passage piece at every side passage, and on a layer
// with joined pieces a far piece in front of each "up" passage. The fight driver scrolls it by the
// hero's movement and lets it spawn falling items. Plain tiles that leave the view are hidden and
// kept, on the side where they left, for reuse. A change of maze plane throws the tiles away and
// lays the row anew.
//
// Tiles stand beside the layer (under its parent), at the layer's height and scale; the layer owns
// them and takes them with it when it goes.

#include "combat_view/CombatView.h"
#include "combat_view/backdrop/TerrainType.h"
#include "support/Events.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class SpriteRenderer;
}

namespace Brindlemoor::GameObjects::CombatScene {

// One tile of a backdrop layer.
class BackgroundTileGameObject : public BaseGameObject {
public:
    Engine::SpriteRenderer* SpriteRenderer = nullptr;
    const Simulation::Maps::TerrainStrip* Strip = nullptr;
    // The corridor position a wall or passage piece is anchored at; others move with their layer.
    std::optional<float> TransformedPosition;

    // Shows "Images/ScrollingBackgrounds/{terrain}/{strip}" at the drawing order.
    void SetImage(const Simulation::Maps::TerrainType& terrainType, int sortingOrder,
                  const Simulation::Maps::TerrainStrip& strip);

    [[nodiscard]] float Width() const;
    [[nodiscard]] float CentreX() const { return GetNode().LocalPosition.X; }
    void SetCentreX(float x) { GetNode().LocalPosition.X = x; }
};

class BackgroundTileLayerGameObject : public BaseCombatGameObject {
public:
    static constexpr const char* DefaultTilePrefab = "Prefabs/Combat/BackgroundTile";

    // Set in the scene.
    std::string BackgroundTilePrefab = DefaultTilePrefab;
    int LayerNumber = 0;
    int SortingOrder = 0;

    // Kept at run time.
    const Simulation::Maps::TerrainType* TerrainType = nullptr;
    float MinX = 0;
    float MaxX = 0;
    float PosY = 0;
    int RotatingLayerOrder = 0;
    int RotatingItemOrder = 0;
    std::vector<float> Walls;
    std::vector<float> WalkwaysUp;
    std::vector<float> WalkwaysDown;
    std::deque<Engine::Handle<BackgroundTileGameObject>> BackgroundTiles;
    std::deque<Engine::Handle<BackgroundTileGameObject>> DeactivatedTiles;
    // The templates of the layer's falling items, at the index of their entry.
    std::vector<std::string> AnimatedBackgroundItemPrefabs;

    // The layer of the terrain this object shows, or none (beyond the terrain's layers).
    [[nodiscard]] const Simulation::Maps::TerrainLayer* Layer() const;
    // Whether it has anything to lay: a layer of the terrain with strips.
    [[nodiscard]] bool HasTiles() const;

    // Moves the layer by `amount` corridor units of the hero's walk.
    void ScrollBackground(float amount);
    // Gives each kind of falling item its chance to appear.
    void OrderedUpdate(float dt);

    // A full build for the current corridor.
    void CreateBackgroundTiles();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CalculateWorldScreenFactors();
    void LoadAnimatedItemPrefabs();
    void CalcluateWallsAndWalkways();
    void CreateWallsAndWalkways();
    void CreateBackgroundTiles(bool right);
    void CreateJoinedTiles();
    void HandleInFrontObjects();
    void SpawnWalkway(float questPosition, bool walkwayUp, bool walkwayDown);
    void SpawnJoinedWalkway(float questPosition, bool walkwayUp, bool walkwayDown);
    BackgroundTileGameObject* ActivateOrSpawnTile(bool isWall, bool isWalkwayUp, bool isWalkwayDown,
                                                  bool joinsToWalkwayUp, bool joinsToWalkwayDown, float x,
                                                  bool addAtEnd, int orderModifier, float questX);
    BackgroundTileGameObject* SpawnNewTile(bool isWall, bool isWalkwayUp, bool isWalkwayDown,
                                           bool joinsToWalkwayUp, bool joinsToWalkwayDown, int orderModifier,
                                           float questX);
    const Simulation::Maps::TerrainStrip* ChooseStrip(bool isWall, bool isWalkwayUp, bool isWalkwayDown,
                                                      bool joinsToWalkwayUp, bool joinsToWalkwayDown,
                                                      float questX) const;
    void DeactivateTile(BackgroundTileGameObject& tile);
    void DeleteOldTiles();
    // The first or last live tile whose strip extends the scene.
    BackgroundTileGameObject* FirstExtending() const;
    BackgroundTileGameObject* LastExtending() const;
    // Drops handles of tiles destroyed by someone else (the scene going).
    void ForgetGoneTiles();

    ScopedConnection PlaneChangedConnection;
};

// The tile template and the falling items' templates.
void RegisterBackdropTemplates();

} // namespace Brindlemoor::GameObjects::CombatScene
