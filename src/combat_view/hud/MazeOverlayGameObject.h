#pragma once
// The fight's map of the maze: walls, the cells the hero has stood on, a fog that clears around the
// hero, markers for the hero, the bosses and the quest's targets, and the auto-player's walking goal.
// A tap on an open cell sends the hero walking there. Beside it, one arrow a maze plane shows where
// the hero walks and blinks where the hero may turn.

#include "combat_view/CombatView.h"
#include "engine/ui/Pointer.h"
#include "simulation/Types.h"
#include "simulation/mazes/EntityRef.h"
#include "simulation/state/EventArgs.h"
#include "support/Events.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Texture;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class Enemy;
class MazeEntity;
class Quest;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::CombatScene {

// What the map needs of the combat auto-player: it walks the hero to a tapped cell and tells where it
// is heading. The auto-player lives above the fight's views, so it hands itself in through this.
class IMazeAutoPlayer {
public:
    virtual ~IMazeAutoPlayer() = default;
    virtual void SetPlayerMazePath(int cellX, int cellY) = 0;
    // Whether the auto-player's option of walking the maze is in force.
    [[nodiscard]] virtual bool IsAutoMoveMazeOn() const = 0;
    // The last cell of the path being walked, if there is a path.
    [[nodiscard]] virtual std::optional<std::pair<int, int>> PathGoal() const = 0;
    [[nodiscard]] virtual Simulation::MazeEntity* CurrentTarget() const = 0;
};

class MazeEntityMarkerGameObject : public BaseCombatGameObject {
public:
    Engine::Image* Image = nullptr;
    Engine::UiRect* RectTransform = nullptr;
    float VisibleScale = 1;
    Simulation::EntityRef<Simulation::MazeEntity> Entity;

    // Puts the marker at the entity's world place, unscaled; the map's first update moves it.
    void SetEntity(Simulation::MazeEntity& entity);
    void Blink();
    void Show(bool shown);

protected:
    void OnCreated() override;
};

class BossMarkerGameObject : public MazeEntityMarkerGameObject {};

class MazeOverlayGameObject : public BaseCombatGameObject, public Engine::PointerTarget {
public:
    static constexpr const char* MapFolder = "Images/hud/maze/";

    Engine::Image* HeroMarker = nullptr;
    std::string BossMarkerPrefab = "Prefabs/UI/MazeBossMarker";
    std::string QuestMarkerPrefab = "Prefabs/UI/MazeQuestMarker";
    std::string WallPrefab = "Prefabs/UI/MazeWall";
    Engine::Image* VisitedTiles = nullptr;
    Engine::Image* FogOfWar = nullptr;
    float BlinkRate = 0.5F;
    // Interface units a world unit.
    float ScaleFactor = 1.5F;
    IMazeAutoPlayer* CombatAutoPlayerGameObject = nullptr;
    Engine::Image* AutoPlayerTarget = nullptr;

    Engine::Image* Background = nullptr;
    std::vector<Engine::Handle<BossMarkerGameObject>> BossMarkers;
    std::vector<Engine::Handle<MazeEntityMarkerGameObject>> QuestMarkers;
    std::shared_ptr<Engine::Texture> FogOfWarTexture;
    // Row-major, bottom row first.
    std::vector<Engine::Color> FogOfWarColors;
    int FogOfWarWidth = 0;
    int FogOfWarHeight = 0;
    float FogOfWarScaleFactor = 0;
    std::shared_ptr<Engine::Texture> VisitedTilesTexture;
    std::vector<Engine::Color> VisitedTilesColors;
    int VisitedTilesWidth = 0;
    int VisitedTilesHeight = 0;
    float Blink = 0;
    float VisibleScale = 1;

    // The wall sprite of each place in the wall sheet.
    [[nodiscard]] static int WallSprite(Simulation::QuestLocation location);

    void DrawFogCircle(float worldX, float worldY, Engine::Color inner, Engine::Color outer);
    void DrawVisitedTile(int x, int y);
    // The thick cell under a point of the map's rectangle, when it is inside the grid.
    [[nodiscard]] std::optional<std::pair<int, int>> CellAt(Engine::Vec2 localPoint) const;

    [[nodiscard]] unsigned PointerKinds() const override { return Engine::PointerClick; }
    void OnPointerClick(const Engine::PointerEvent& event) override;

    void GameWorld_SuperBossSpawned(const Simulation::EnemyEventArgs& args);

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

private:
    void BuildWalls(const Simulation::Quest& quest);
    void AddBossMarker(Simulation::Enemy& enemy);
    void BuildFog(const Simulation::Quest& quest);
    void PlaceBossMarker(MazeEntityMarkerGameObject& marker, float yOffset);
    void PlaceAutoPlayerTarget(float scale);
    void Upload();
    ScopedConnection SuperBossSpawned;
    // The rectangle of fog pixels changed since the last upload; empty while High < Low.
    int FogTouchedLow = 0;
    int FogTouchedHigh = -1;
    int FogTouchedLeft = 0;
    int FogTouchedRight = -1;
    // The fog pixel of the hero's last circle: a hero that has not moved a pixel leaves the fog as it
    // is, which spares the redraw and the upload on most frames.
    std::optional<std::pair<int, int>> LastFogCentre;
    bool VisitedTilesChanged = false;
    [[nodiscard]] std::pair<int, int> FogCentre(float worldX, float worldY) const;
};

class MazeDirectionGameObject : public BaseCombatGameObject {
public:
    Engine::Image* ArrowImage = nullptr;
    Simulation::MazePlane MazePlane = Simulation::MazePlane::Horizontal;
    Engine::Image* KeyButton = nullptr;
    float BlinkTime = 0.25F;
    float BlinkRate = 0.25F;
    float OriginalScale = 1;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

} // namespace Brindlemoor::GameObjects::CombatScene
