/*
 * Shows the quest's maze as a live map and turns clicks on it into walking orders. OnCreated
 * builds the walls, markers and fog from the current quest; OnFrame then moves the markers and
 * opens the fog around the hero. World positions become map positions by multiplying with
 * ScaleFactor and negating y, because the map counts from its top-left corner with y pointing up.
 * Fog and visited tiles are painted into colour arrays first, and Upload copies what changed into
 * the textures. The plane arrows at the end are separate and show their state through tint and
 * horizontal scale.
 */
#include "combat_view/hud/MazeOverlayGameObject.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/quests/Quest.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

using Managers::StatsManager;

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Null without a world as well as without a hero, so one test covers both.
Simulation::Hero* CurrentHero() {
    Simulation::GameWorld* world = CurrentWorld();
    return world != nullptr ? world->Hero.get() : nullptr;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

constexpr Engine::Color Colour255(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F,
            static_cast<float>(a) / 255.0F};
}

// In the fog, black is ground not yet explored, half dark is ground seen earlier, and clear is
// what lies around the hero now. Clear also marks unvisited tiles.
const Engine::Color Black = Colour255(0, 0, 0, 255);
const Engine::Color HalfDark = Colour255(0, 0, 0, 127);
const Engine::Color Clear = Colour255(0, 0, 0, 0);
const Engine::Color VisitedBlue = Colour255(0, 0, 255, 128);

void SetScale(Engine::Node& node, float scale) {
    node.LocalScale = {scale, scale};
}

} // namespace

// ---- markers ----

void MazeEntityMarkerGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    // A pointer that is already wired is kept; only a missing one is looked up on the node.
    // AddBossMarker can set a face only when Image is known.
    if (Image == nullptr) {
        Image = GetNode().Get<Engine::Image>();
    }
    if (RectTransform == nullptr) {
        RectTransform = GetNode().Get<Engine::UiRect>();
    }
}

void MazeEntityMarkerGameObject::SetEntity(Simulation::MazeEntity& entity) {
    Entity = &entity;
    if (RectTransform != nullptr) {
        // World y grows down the map while anchored y grows upwards, hence the minus.
        RectTransform->SetAnchoredPosition({entity.WorldX, -entity.WorldY});
    }
}

// A horizontal scale of 0 stands for hidden, so the scale itself is the blink state and no flag is
// needed.
void MazeEntityMarkerGameObject::Blink() {
    SetScale(GetNode(), GetNode().LocalScale.X != 0 ? 0 : VisibleScale);
}

// Called for the markers every frame, so the node is touched only when its state really changes.
void MazeEntityMarkerGameObject::Show(bool shown) {
    if (GetNode().IsSelfActive() != shown) {
        GetNode().SetActive(shown);
    }
}

// ---- the map ----

int MazeOverlayGameObject::WallSprite(Simulation::QuestLocation location) {
    using Simulation::QuestLocation;
    // The result is a frame index into the wall sheet, so the numbers must follow the order of its
    // frames. Forest and Savanna share frame 0, and a value outside the enum ends there too.
    switch (location) {
    case QuestLocation::Forest:
    case QuestLocation::Savanna:
        return 0;
    case QuestLocation::Jungle:
        return 1;
    case QuestLocation::Snow:
        return 2;
    case QuestLocation::Desert:
        return 3;
    case QuestLocation::Volcano:
        return 4;
    case QuestLocation::Mountain:
        return 5;
    case QuestLocation::Grassland:
        return 6;
    case QuestLocation::Sewer:
        return 7;
    case QuestLocation::Beach:
        return 8;
    case QuestLocation::CruiseShip:
        return 9;
    case QuestLocation::Cave:
        return 10;
    case QuestLocation::City:
        return 11;
    }
    return 0;
}

// The order matters: the hero marker's scale is read before any blink can set it to 0, and the fog
// comes after the walls and markers because BuildFog moves its layers above the children that
// exist by then. Without a quest or a maze it stops early, and no textures or event connection are
// made.
void MazeOverlayGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    // Starts with a full interval, so the first flip comes BlinkRate after creation.
    Blink = BlinkRate;
    if (HeroMarker != nullptr) {
        VisibleScale = HeroMarker->GetNode().LocalScale.X;
    }
    Background = GetNode().Get<Engine::Image>();
    Simulation::GameWorld* world = CurrentWorld();
    Simulation::Quest* quest = world != nullptr ? world->CurrentQuest() : nullptr;
    if (quest == nullptr || !quest->Maze) {
        return;
    }
    if (Background != nullptr) {
        Background->Picture =
            Engine::Assets::Instance().LoadSprite(std::string(MapFolder) + "mazebackground_" +
                                                  LowerCase(EnumName(quest->Availability.QuestLocation)));
    }
    BuildWalls(*quest);
    for (const auto& enemy : quest->AllEnemies) {
        if (enemy && (enemy->IsBoss || enemy->IsSuperBoss)) {
            AddBossMarker(*enemy);
        }
    }
    for (const auto& entity : quest->GetEntitiesForObjectives()) {
        Engine::Node* node = Engine::Runtime::Instance().Instantiate(QuestMarkerPrefab, GetNode());
        auto* marker = node != nullptr ? node->Get<MazeEntityMarkerGameObject>() : nullptr;
        if (marker != nullptr) {
            marker->SetEntity(*entity);
            // Stored as a handle that OnFrame resolves each time, so a marker that has gone is
            // skipped.
            QuestMarkers.emplace_back(marker);
        }
    }
    if (HeroMarker != nullptr) {
        SetRodentFaceImage(*HeroMarker);
    }
    BuildFog(*quest);
    // Covers super bosses that appear after the map was built; those present now got their marker
    // in the loop above.
    SuperBossSpawned = world->SuperBossSpawned.Connect(
        [this](Simulation::GameWorld&, const Simulation::EnemyEventArgs& args) {
            GameWorld_SuperBossSpawned(args);
        });
}

// The connected lambda captures this, so the connection has to end before the overlay does.
void MazeOverlayGameObject::OnDestroyed() {
    SuperBossSpawned.Disconnect();
}

void MazeOverlayGameObject::BuildWalls(const Simulation::Quest& quest) {
    const auto sheet = Engine::Assets::Instance().LoadSheet(std::string(MapFolder) + "maze_walls_all");
    // Without the sheet the walls are still placed, with an empty sprite.
    const Engine::Sprite wall =
        sheet ? sheet->Frame(static_cast<std::size_t>(WallSprite(quest.Availability.QuestLocation)))
              : Engine::Sprite{};
    const Simulation::Maze& maze = *quest.Maze;
    const float step = StatsManager::MAZE_CELL_SIZE * ScaleFactor;
    // The outermost ring of cells is left out: a maze 11 cells wide gets walls for x from 1 to 9.
    for (int y = 1; y <= maze.ThickHeight - 2; ++y) {
        for (int x = 1; x <= maze.ThickWidth - 2; ++x) {
            // A value of 0 is a wall; other cells stay open and get no node.
            if (maze.ThickCells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0) {
                continue;
            }
            Engine::Node* node = Engine::Runtime::Instance().Instantiate(WallPrefab, GetNode());
            // A template that cannot be instantiated ends the whole build instead of being tried
            // again for each remaining cell.
            if (node == nullptr) {
                return;
            }
            if (auto* image = node->Get<Engine::Image>()) {
                image->Picture = wall;
            }
            if (auto* rect = node->Get<Engine::UiRect>()) {
                // With BuildMazeMap's scale the step is 30, so the cell at x 3, y 2 lands at (90,
                // -60).
                rect->SetAnchoredPosition({static_cast<float>(x) * step, -static_cast<float>(y) * step});
            }
        }
    }
}

// Serves both the bosses found at creation and a super boss that spawns later.
void MazeOverlayGameObject::AddBossMarker(Simulation::Enemy& enemy) {
    const auto faces = Engine::Assets::Instance().LoadSheet("Images/Characters/Enemies/faces/big_faces");
    Engine::Node* node = Engine::Runtime::Instance().Instantiate(BossMarkerPrefab, GetNode());
    auto* marker = node != nullptr ? node->Get<BossMarkerGameObject>() : nullptr;
    if (marker == nullptr) {
        return;
    }
    marker->SetEntity(enemy);
    // A face index outside the sheet leaves the template's picture as it is, but the marker is
    // still kept and placed.
    if (marker->Image != nullptr && faces && enemy.FaceIndex >= 0 &&
        static_cast<std::size_t>(enemy.FaceIndex) < faces->Count()) {
        marker->Image->Picture = faces->Frame(static_cast<std::size_t>(enemy.FaceIndex));
        marker->Image->SetNativeSize();
    }
    BossMarkers.emplace_back(marker);
}

void MazeOverlayGameObject::GameWorld_SuperBossSpawned(const Simulation::EnemyEventArgs& args) {
    if (args.Enemy) {
        AddBossMarker(*args.Enemy);
    }
}

// Sizes and scale are set before the colour arrays, and the arrays before the loop, because the
// drawing methods depend on them. It requires a quest with a maze.
void MazeOverlayGameObject::BuildFog(const Simulation::Quest& quest) {
    const Simulation::Maze& maze = *quest.Maze;
    if (FogOfWar != nullptr) {
        const Engine::Vec2 size = FogOfWar->Rectangle().Size();
        FogOfWarWidth = static_cast<int>(size.X);
        FogOfWarHeight = static_cast<int>(size.Y);
    }
    // Texture pixels per world unit. With a fog 330 wide and a maze 11 cells wide, one cell covers
    // 30 pixels. The lower bound of 1 avoids dividing by zero for an empty maze.
    FogOfWarScaleFactor = static_cast<float>(FogOfWarWidth) /
                          (StatsManager::MAZE_CELL_SIZE * static_cast<float>(std::max(1, maze.ThickWidth)));
    FogOfWarColors.assign(static_cast<std::size_t>(std::max(0, FogOfWarWidth * FogOfWarHeight)), Black);
    // Cells are indexed by x first, so the outer size is the width and the inner size the height.
    VisitedTilesWidth = static_cast<int>(maze.ThickCells.size());
    VisitedTilesHeight = maze.ThickCells.empty() ? 0 : static_cast<int>(maze.ThickCells[0].size());
    VisitedTilesColors.assign(static_cast<std::size_t>(VisitedTilesWidth * VisitedTilesHeight), Clear);
    for (int y = 0; y < VisitedTilesHeight; ++y) {
        for (int x = 0; x < VisitedTilesWidth; ++x) {
            // Cells already discovered are painted again from the maze. Both colours are half dark
            // here because the hero is not standing there now; OnFrame clears the circle around
            // the hero.
            if (maze.ThickCells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ==
                StatsManager::MAZE_CELL_DISCOVERED) {
                DrawVisitedTile(x, y);
                DrawFogCircle(StatsManager::MAZE_CELL_SIZE * static_cast<float>(x),
                              StatsManager::MAZE_CELL_SIZE * static_cast<float>(y), HalfDark, HalfDark);
            }
        }
    }
    if (FogOfWarWidth > 0 && FogOfWarHeight > 0) {
        FogOfWarTexture = Engine::Texture::Create(FogOfWarWidth, FogOfWarHeight);
        // The texture is new, so the whole of it is marked as touched; otherwise the black outside
        // the circles would not be uploaded.
        FogTouchedLow = 0;
        FogTouchedHigh = FogOfWarHeight - 1;
        FogTouchedLeft = 0;
        FogTouchedRight = FogOfWarWidth - 1;
    }
    // An empty value differs from every centre, so the next frame draws the hero's circle in any
    // case.
    LastFogCentre.reset();
    // Set even when no tile was visited, because the clear colours must reach the new texture too.
    VisitedTilesChanged = true;
    if (VisitedTilesWidth > 0 && VisitedTilesHeight > 0) {
        VisitedTilesTexture = Engine::Texture::Create(VisitedTilesWidth, VisitedTilesHeight);
        // One pixel stands for one cell and is stretched to about 30 map units; nearest filtering
        // keeps its edges sharp.
        VisitedTilesTexture->Filter = Engine::TextureFilter::Nearest;
    }
    Upload();
    if (FogOfWar != nullptr && FogOfWarTexture) {
        FogOfWar->Picture = Engine::Sprite::Whole(FogOfWarTexture);
    }
    if (VisitedTiles != nullptr && VisitedTilesTexture) {
        VisitedTiles->Picture = Engine::Sprite::Whole(VisitedTilesTexture);
        VisitedTiles->GetNode().SetSiblingIndex(0);
    }
    // Bottom to top: visited tiles, walls and markers, the hero, the fog, the walking goal.
    for (Engine::Image* image : {HeroMarker, FogOfWar, AutoPlayerTarget}) {
        if (image != nullptr) {
            // Each image is moved to the end in turn, so the last one in the list ends up on top.
            image->GetNode().SetSiblingIndex(static_cast<int>(GetNode().ChildCount()) - 1);
        }
    }
}

void MazeOverlayGameObject::DrawVisitedTile(int x, int y) {
    if (x < 0 || y < 0 || x >= VisitedTilesWidth || y >= VisitedTilesHeight) {
        return;
    }
    // Texture rows run from the bottom up while maze rows run from the top down, so y is mirrored:
    // in an 11 by 11 maze, cell (2, 0) is row 10, index 112.
    auto& tile =
        VisitedTilesColors[static_cast<std::size_t>(VisitedTilesWidth * (VisitedTilesHeight - 1 - y) + x)];
    // This runs every frame for the hero's cell, so a tile that is already blue must not trigger
    // another upload.
    if (!(tile == VisitedBlue)) {
        tile = VisitedBlue;
        VisitedTilesChanged = true;
    }
}

// Turns a world position into a fog pixel, with row 0 at the bottom. At scale 0.5 and height 330,
// the position (101, 60.9) gives column 50 and row 329 - 30 = 299. The result may lie outside the
// texture; DrawFogCircle clips.
std::pair<int, int> MazeOverlayGameObject::FogCentre(float worldX, float worldY) const {
    const float s = FogOfWarScaleFactor;
    // The world y is cut to whole units before it is scaled; the x is not.
    return {static_cast<int>(s * worldX),
            static_cast<int>(static_cast<float>(FogOfWarHeight - 1) - s * std::trunc(worldY))};
}

// Overwrites every pixel within the outer radius, whatever it held. The ring between the radii is
// what darkens ground again as the hero walks away from it. No caller passes black, so explored
// ground does not become unexplored again.
void MazeOverlayGameObject::DrawFogCircle(float worldX, float worldY, Engine::Color inner,
                                          Engine::Color outer) {
    const int width = FogOfWarWidth;
    const int height = FogOfWarHeight;
    if (width <= 0 || height <= 0) {
        return;
    }
    const float s = FogOfWarScaleFactor;
    const auto [cx, cy] = FogCentre(worldX, worldY);
    // The radii are 80 and 60 world units: at scale 0.5 they become 40 and 30 pixels.
    const int outerRadius = static_cast<int>(s * 80);
    const int innerRadius = static_cast<int>(s * 60);
    // The four limits are offsets from the centre, cut so that the circle stays inside the
    // texture. With an outer radius of 40, a centre on row 10 starts at -10, and a centre on row
    // 300 of 330 stops at 29.
    const int rowFrom = cy - outerRadius < 0 ? -cy : -outerRadius;
    const int rowTo = cy + outerRadius < height - 1 ? outerRadius : height - 1 - cy;
    const int columnFrom = cx - outerRadius < 0 ? -cx : -outerRadius;
    const int columnTo = cx + outerRadius < width - 1 ? outerRadius : width - 1 - cx;
    const int outerSquared = outerRadius * outerRadius;
    const int innerSquared = innerRadius * innerRadius;
    for (int j = rowFrom; j <= rowTo; ++j) {
        if (j * j > outerSquared) {
            continue;
        }
        const int row = cy + j;
        if (row < 0 || row >= height) {
            continue;
        }
        for (int k = columnFrom; k <= columnTo; ++k) {
            const int column = cx + k;
            if (column < 0 || column >= width) {
                continue;
            }
            const int distanceSquared = j * j + k * k;
            auto& pixel = FogOfWarColors[static_cast<std::size_t>(row * width + column)];
            // Squares are compared to avoid a root, and the edge belongs to the circle: with an
            // inner radius of 30, the offset (24, 18) gives 900 and is still inner.
            if (distanceSquared <= innerSquared) {
                pixel = inner;
            } else if (distanceSquared <= outerSquared) {
                pixel = outer;
            }
        }
        // High below low means nothing has been touched since the last upload, so the box starts
        // at this row. Otherwise it grows to enclose this row, letting several circles share one
        // upload.
        if (FogTouchedHigh < FogTouchedLow) {
            FogTouchedLow = FogTouchedHigh = row;
            FogTouchedLeft = cx + columnFrom;
            FogTouchedRight = cx + columnTo;
        } else {
            FogTouchedLow = std::min(FogTouchedLow, row);
            FogTouchedHigh = std::max(FogTouchedHigh, row);
            FogTouchedLeft = std::min(FogTouchedLeft, cx + columnFrom);
            FogTouchedRight = std::max(FogTouchedRight, cx + columnTo);
        }
    }
}

// Copies just the touched box: a circle of radius 40 needs at most 81 by 81 = 6561 pixels, against
// 108900 for a whole 330 by 330 fog. The columns are clamped again before use.
void MazeOverlayGameObject::Upload() {
    // Only the rows a circle touched have changed since the last upload.
    if (FogOfWarTexture && FogTouchedHigh >= FogTouchedLow) {
        const int left = std::max(0, FogTouchedLeft);
        const int right = std::min(FogOfWarWidth - 1, FogTouchedRight);
        for (int row = FogTouchedLow; row <= FogTouchedHigh; ++row) {
            for (int column = left; column <= right; ++column) {
                FogOfWarTexture->SetPixel(
                    column, row, FogOfWarColors[static_cast<std::size_t>(row * FogOfWarWidth + column)]);
            }
        }
        FogOfWarTexture->Apply();
    }
    // Low 0 and high -1 form the empty box that DrawFogCircle and the test above recognise.
    FogTouchedLow = 0;
    FogTouchedHigh = -1;
    if (VisitedTilesTexture && VisitedTilesChanged) {
        VisitedTilesChanged = false;
        for (int row = 0; row < VisitedTilesHeight; ++row) {
            for (int column = 0; column < VisitedTilesWidth; ++column) {
                VisitedTilesTexture->SetPixel(
                    column, row,
                    VisitedTilesColors[static_cast<std::size_t>(row * VisitedTilesWidth + column)]);
            }
        }
        VisitedTilesTexture->Apply();
    }
}

// Places an enemy where it was last seen, not where it is, so the map does not give away its
// movements. A dead or vanished entity is left alone here, since OnFrame hides those markers
// itself.
void MazeOverlayGameObject::PlaceBossMarker(MazeEntityMarkerGameObject& marker, float yOffset) {
    Simulation::MazeEntity* entity = marker.Entity.Get();
    if (entity == nullptr || entity->State == Simulation::CharacterState::Dead) {
        return;
    }
    marker.Show(true);
    Simulation::Hero* hero = CurrentHero();
    // While the last known and the real position agree, the marker simply stays visible.
    if (hero != nullptr && (entity->LastKnownX != entity->WorldX || entity->LastKnownY != entity->WorldY)) {
        const float dx = hero->WorldX - entity->LastKnownX;
        const float dy = hero->WorldY - entity->LastKnownY;
        // The hero sees that the boss is no longer where it was last seen.
        if (dx * dx + dy * dy <= StatsManager::MAZE_VISIBLE_RADIUS) {
            marker.Show(false);
        }
    }
    if (marker.RectTransform != nullptr) {
        // The offset is in world units and scaled like the position; a positive one lifts the
        // marker above the spot.
        marker.RectTransform->SetAnchoredPosition(
            {entity->LastKnownX * ScaleFactor, yOffset * ScaleFactor - entity->LastKnownY * ScaleFactor});
    }
}

void MazeOverlayGameObject::OnFrame(const Engine::FrameTime& time) {
    Simulation::GameWorld* world = CurrentWorld();
    Simulation::Hero* hero = CurrentHero();
    if (world == nullptr || hero == nullptr) {
        return;
    }
    // Counts unscaled time, so the blinking keeps its pace when the game's time scale changes.
    Blink -= time.UnscaledDelta;
    // Holds a value only in the frame where the blink flips. The walking goal takes the same value
    // further down, which keeps it in step with the hero marker.
    std::optional<float> blinkScale;
    if (Blink <= 0) {
        Blink = BlinkRate;
        if (HeroMarker != nullptr) {
            blinkScale = HeroMarker->GetNode().LocalScale.X == 0 ? VisibleScale : 0;
            SetScale(HeroMarker->GetNode(), *blinkScale);
        }
    }
    if (HeroMarker != nullptr) {
        MoveUIElementToScreenPosition(HeroMarker->Rectangle(), hero->WorldX * ScaleFactor,
                                      -hero->WorldY * ScaleFactor);
    }
    for (auto& handle : BossMarkers) {
        BossMarkerGameObject* marker = handle.Get();
        if (marker == nullptr) {
            continue;
        }
        Simulation::MazeEntity* entity = marker->Entity.Get();
        if (entity == nullptr || entity->State == Simulation::CharacterState::Dead) {
            marker->Show(false);
        } else {
            PlaceBossMarker(*marker, 0);
        }
    }
    for (auto& handle : QuestMarkers) {
        MazeEntityMarkerGameObject* marker = handle.Get();
        if (marker == nullptr) {
            continue;
        }
        Simulation::MazeEntity* entity = marker->Entity.Get();
        if (entity == nullptr || entity->State == Simulation::CharacterState::Dead) {
            marker->Show(false);
            continue;
        }
        marker->Show(true);
        // Objective items are drawn at their real position, enemies at their last known one. Any
        // other kind is shown without being moved. The 15 world units raise both kinds above their
        // spot.
        if (dynamic_cast<Simulation::QuestObjectiveItem*>(entity) != nullptr) {
            if (marker->RectTransform != nullptr) {
                marker->RectTransform->SetAnchoredPosition(
                    {entity->WorldX * ScaleFactor, 15 * ScaleFactor - entity->WorldY * ScaleFactor});
            }
        } else if (dynamic_cast<Simulation::Enemy*>(entity) != nullptr) {
            PlaceBossMarker(*marker, 15);
        }
    }
    // The circle is repainted only when the hero's centre reaches another pixel, so standing still
    // costs no fog upload.
    if (const auto centre = FogCentre(hero->WorldX, hero->WorldY); centre != LastFogCentre) {
        DrawFogCircle(hero->WorldX, hero->WorldY, Clear, HalfDark);
        LastFogCentre = centre;
    }
    DrawVisitedTile(hero->CellX, hero->CellY);
    // Comes after both drawing calls, so the fog and the tile of this frame appear together.
    Upload();
    if (blinkScale && AutoPlayerTarget != nullptr) {
        SetScale(AutoPlayerTarget->GetNode(), *blinkScale);
    }
    PlaceAutoPlayerTarget(blinkScale.value_or(0));
}

// A path goal takes precedence over the current target, and with neither, or with automatic
// walking off, the marker is hidden.
void MazeOverlayGameObject::PlaceAutoPlayerTarget(float /*scale*/) {
    if (AutoPlayerTarget == nullptr) {
        return;
    }
    Engine::Node& target = AutoPlayerTarget->GetNode();
    IMazeAutoPlayer* autoPlayer = CombatAutoPlayerGameObject;
    if (autoPlayer == nullptr || !autoPlayer->IsAutoMoveMazeOn()) {
        target.SetActive(false);
        return;
    }
    if (auto goal = autoPlayer->PathGoal()) {
        target.SetActive(true);
        // The goal is a cell, not a world position, so its middle is taken before scaling; a
        // target below already has world coordinates.
        MoveUIElementToScreenPosition(AutoPlayerTarget->Rectangle(),
                                      Simulation::MazeEntity::MiddleOfCell(goal->first) * ScaleFactor,
                                      -Simulation::MazeEntity::MiddleOfCell(goal->second) * ScaleFactor);
    } else if (Simulation::MazeEntity* entity = autoPlayer->CurrentTarget()) {
        target.SetActive(true);
        MoveUIElementToScreenPosition(AutoPlayerTarget->Rectangle(), entity->WorldX * ScaleFactor,
                                      -entity->WorldY * ScaleFactor);
    } else {
        target.SetActive(false);
    }
}

// The reverse of placing a marker: from a point on the map back to a maze cell. With 30 map units
// per cell, a point 95 to the right of the corner and 40 below it gives cell (3, 1). A wall gives
// no cell, and a scale of 0 is refused because it is divided by.
std::optional<std::pair<int, int>> MazeOverlayGameObject::CellAt(Engine::Vec2 localPoint) const {
    Simulation::GameWorld* world = CurrentWorld();
    Simulation::Quest* quest = world != nullptr ? world->CurrentQuest() : nullptr;
    auto* rect = GetNode().Get<Engine::UiRect>();
    if (quest == nullptr || !quest->Maze || rect == nullptr || ScaleFactor == 0) {
        return std::nullopt;
    }
    // The map's children are anchored at its top-left corner.
    const Engine::Rect local = rect->LocalRect();
    const Engine::Vec2 fromCorner = localPoint - Engine::Vec2{local.X, local.Top()};
    const int cellX = static_cast<int>(fromCorner.X / ScaleFactor / StatsManager::MAZE_CELL_SIZE);
    // Points below the top edge have a negative y, so the sign is turned to count rows downwards.
    const int cellY = static_cast<int>(-fromCorner.Y / ScaleFactor / StatsManager::MAZE_CELL_SIZE);
    if (!quest->Maze->IsFloor(cellX, cellY)) {
        return std::nullopt;
    }
    return std::pair{cellX, cellY};
}

// Clicks that hit no floor cell, or come while no auto player is wired, are ignored.
void MazeOverlayGameObject::OnPointerClick(const Engine::PointerEvent& event) {
    if (auto cell = CellAt(event.LocalPoint); cell && CombatAutoPlayerGameObject != nullptr) {
        CombatAutoPlayerGameObject->SetPlayerMazePath(cell->first, cell->second);
    }
}

// ---- the plane arrows ----

void MazeDirectionGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    // Taken before OnFrame starts to set the scale to 0, so the full size can be restored later.
    OriginalScale = GetNode().LocalScale.X;
}

// Gives the arrow one of three states: steady white for the plane the quest is on, no width when
// the plane cannot be changed, and blinking red when it can.
void MazeDirectionGameObject::OnFrame(const Engine::FrameTime& time) {
    Simulation::GameWorld* world = CurrentWorld();
    Simulation::Hero* hero = CurrentHero();
    Simulation::Quest* quest = world != nullptr ? world->CurrentQuest() : nullptr;
    if (hero == nullptr || quest == nullptr) {
        return;
    }
    const int changeable = world->CanChangeMazePlane(*hero);
    if (KeyButton != nullptr) {
        const bool shown = changeable >= 1;
        if (KeyButton->GetNode().IsSelfActive() != shown) {
            KeyButton->GetNode().SetActive(shown);
        }
    }
    if (quest->MazePlane == MazePlane) {
        if (ArrowImage != nullptr) {
            ArrowImage->Tint = Engine::Color::White();
        }
        // Needed because the blink or the hidden state may have left the width at 0.
        GetNode().LocalScale = {OriginalScale, OriginalScale};
    } else if (changeable < 1) {
        // Only the width goes to 0; the node itself stays active.
        GetNode().LocalScale = {0, OriginalScale};
    } else {
        if (ArrowImage != nullptr) {
            ArrowImage->Tint = {1, 0, 0, 1};
        }
        BlinkTime -= time.UnscaledDelta;
        if (BlinkTime <= 0) {
            BlinkTime = BlinkRate;
            // Subtracting from the full scale flips the width: with a full scale of 1 it goes from
            // 1 to 0 and back to 1.
            GetNode().LocalScale = {OriginalScale - GetNode().LocalScale.X, OriginalScale};
        }
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene
