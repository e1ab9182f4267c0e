/*
 * Builds the node tree of the maze map and registers the templates for its walls and markers.
 * RegisterMazeMapTemplates has to run before anything instantiates those names. BuildMazeMap nests
 * the map in its frame, adds the overlay and hands it the scale and the images it draws with; the
 * overlay reads these in its OnCreated, so they must be in place by then.
 */
#include "combat_view/hud/MapLayout.h"

#include "combat_view/hud/MazeOverlayGameObject.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "rules/StatsManager.h"
#include "shell/Theme.h"

#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

constexpr float MapSide = 330;
// Map units per world unit, chosen so that 11 cells span the map. CellSide is therefore 330 / 11 =
// 30, whatever the cell size is.
constexpr float ScaleFactor = MapSide / (Managers::StatsManager::MAZE_CELL_SIZE * 11);
constexpr float CellSide = Managers::StatsManager::MAZE_CELL_SIZE * ScaleFactor;

// Anchor and pivot are both the top-left corner, so an offset of zero lines the image up with the
// map's own corner. It ignores the pointer, so it does not take clicks meant for the map.
Engine::Image& CornerImage(Engine::Node& parent, const char* name, Engine::Vec2 size, Engine::Vec2 offset) {
    Engine::Node& node = parent.AddChild(name);
    Theme::Place(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = offset, .Size = size});
    Engine::Image& image = node.Add<Engine::Image>();
    image.TakesPointer = false;
    return image;
}

// Anchored to the top-left corner but pivoted at its centre, so the position given later is the
// marker's middle.
Engine::Image& Marker(Engine::Node& node, const char* picture, float size) {
    Theme::Place(node, {.Anchor = {0, 1}, .Pivot = {0.5F, 0.5F}, .Size = {size, size}});
    Engine::Image& image = node.Add<Engine::Image>();
    image.TakesPointer = false;
    image.PreserveAspect = true;
    image.Picture =
        Engine::Assets::Instance().LoadSprite(std::string(MazeOverlayGameObject::MapFolder) + picture);
    return image;
}

} // namespace

void RegisterMazeMapTemplates() {
    auto& runtime = Engine::Runtime::Instance();
    runtime.RegisterTemplate("Prefabs/UI/MazeWall", [](Engine::Node& node) {
        // A wall fills its thick cell; the map anchors walls by their top-left corner.
        Theme::Place(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {CellSide, CellSide}});
        node.Add<Engine::Image>().TakesPointer = false;
    });
    runtime.RegisterTemplate("Prefabs/UI/MazeBossMarker", [](Engine::Node& node) {
        Theme::Place(node, {.Anchor = {0, 1}, .Size = {40, 40}});
        node.Add<Engine::Image>().TakesPointer = false;
        // Blink switches between 0 and VisibleScale, so this value and the node's starting scale
        // must agree, or the marker would change size after its first blink.
        node.Add<BossMarkerGameObject>().VisibleScale = 0.4F;
        node.LocalScale = {0.4F, 0.4F};
    });
    runtime.RegisterTemplate("Prefabs/UI/MazeQuestMarker", [](Engine::Node& node) {
        Marker(node, "quest_marker", 34);
        node.Add<MazeEntityMarkerGameObject>();
    });
}

MazeOverlayGameObject& BuildMazeMap(Engine::Node& canvas) {
    Engine::Image& frame = Theme::ParchmentPanel(
        canvas,
        {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-24, -24}, .Size = {MapSide + 36, MapSide + 36}},
        "MapFrame");
    Engine::Node& map = frame.GetNode().AddChild("Map");
    Theme::Place(map, {.Size = {MapSide, MapSide}});
    // The overlay looks for this image on its own node and puts the maze background into it.
    map.Add<Engine::Image>();
    auto& overlay = map.Add<MazeOverlayGameObject>();
    overlay.ScaleFactor = ScaleFactor;
    overlay.VisitedTiles = &CornerImage(map, "VisitedTiles", {MapSide, MapSide}, {});
    overlay.VisitedTiles->Tint = {1, 1, 1, 0.6F};
    Engine::Node& hero = map.AddChild("HeroMarker");
    Theme::Place(hero, {.Anchor = {0, 1}, .Size = {56, 56}});
    overlay.HeroMarker = &hero.Add<Engine::Image>();
    overlay.HeroMarker->TakesPointer = false;
    overlay.HeroMarker->PreserveAspect = true;
    overlay.FogOfWar = &CornerImage(map, "FogOfWar", {MapSide, MapSide}, {});
    Engine::Node& goal = map.AddChild("AutoPlayerTarget");
    overlay.AutoPlayerTarget = &Marker(goal, "walk_goal", 40);
    return overlay;
}

} // namespace Brindlemoor::GameObjects::CombatScene
