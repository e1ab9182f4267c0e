/*
 * Builds one backdrop layer out of image tiles and keeps it filled while the hero walks. On
 * creation the layer takes its terrain from the current quest, works out walls and side openings
 * from the maze, and lays tiles across a band wider than the view. Scrolling then shifts the live
 * tiles, parks one that has left on one side and lays new ones on the other. Live tiles sit in one
 * list whose ends are used for extending the row, parked ones in a second list from which plain
 * tiles are taken back. A change of maze plane throws the whole set away and builds it again.
 */
#include "combat_view/backdrop/BackgroundTileLayerGameObject.h"

#include "combat_view/backdrop/AnimatedBackgroundItems.h"
#include "combat_view/backdrop/TerrainTypeManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

using Simulation::Maps::TerrainLayer;
using Simulation::Maps::TerrainStrip;

// Neighbouring plain tiles overlap by this much, so that no seam shows between them.
constexpr float Overlap = 0.02F;

Simulation::GameWorld* World() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// The pointer is borrowed from the hero, so it is fetched anew where needed and not kept. It is
// null without a world, a hero or a quest.
Simulation::Quest* CurrentQuest() {
    Simulation::GameWorld* world = World();
    return world != nullptr && world->Hero != nullptr ? world->Hero->CurrentQuest.get() : nullptr;
}

bool IsJoined(const TerrainStrip& strip) {
    return strip.JoinsToWalkwayUp || strip.JoinsToWalkwayDown;
}

} // namespace

// ---- one tile ----

void BackgroundTileGameObject::SetImage(const Simulation::Maps::TerrainType& terrainType, int sortingOrder,
                                        const TerrainStrip& strip) {
    const std::string path = "Images/ScrollingBackgrounds/" + terrainType.Name + "/" + strip.Filename;
    Engine::Sprite sprite = Engine::Assets::Instance().LoadSprite(path);
    // Thrown before the tile is touched; SpawnNewTile catches it to remove the node it has just
    // made.
    if (!sprite.IsValid()) {
        throw std::runtime_error("Could not find background tile sprite with name: " + path);
    }
    // The renderer comes from the template, else from the node, else it is added, so the node does
    // not end up with two.
    if (SpriteRenderer == nullptr) {
        SpriteRenderer = GetNode().Get<Engine::SpriteRenderer>();
    }
    if (SpriteRenderer == nullptr) {
        SpriteRenderer = &GetNode().Add<Engine::SpriteRenderer>();
    }
    SpriteRenderer->SetSprite(std::move(sprite));
    SpriteRenderer->SortingOrder = sortingOrder;
    // The tile keeps a pointer to the strip, so the terrain's strip list must stay in place as
    // long as the tile lives.
    Strip = &strip;
}

float BackgroundTileGameObject::Width() const {
    return SpriteRenderer != nullptr ? SpriteRenderer->Width() : 0.0F;
}

// ---- the layer ----

const TerrainLayer* BackgroundTileLayerGameObject::Layer() const {
    // Null for a missing terrain or a number outside its layers. Several methods below use the
    // result unchecked and rely on HasTiles having passed in OnCreated or ScrollBackground.
    if (TerrainType == nullptr || LayerNumber < 0 ||
        static_cast<std::size_t>(LayerNumber) >= TerrainType->Layers.size()) {
        return nullptr;
    }
    return &TerrainType->Layers[static_cast<std::size_t>(LayerNumber)];
}

bool BackgroundTileLayerGameObject::HasTiles() const {
    const TerrainLayer* layer = Layer();
    return layer != nullptr && !layer->Strips.empty();
}

void BackgroundTileLayerGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    Walls.clear();
    WalkwaysUp.clear();
    WalkwaysDown.clear();
    BackgroundTiles.clear();
    DeactivatedTiles.clear();
    TerrainType = nullptr;
    if (const Simulation::Quest* quest = CurrentQuest()) {
        TerrainType = Managers::TerrainTypeManager::Instance().GetTerrainTypeForFight(
            quest->Availability.QuestLocation);
    }
    // A layer without strips stops here: it does not listen for plane changes and stays empty.
    if (!HasTiles()) {
        return;
    }
    LoadAnimatedItemPrefabs();
    // Must come before the tiles are made, since their layout reads MinX, MaxX and PosY.
    CalculateWorldScreenFactors();
    if (Simulation::GameWorld* world = World()) {
        PlaneChangedConnection = world->PlaneChanged.Connect([this](Simulation::GameWorld&) {
            // Deleting comes first because CreateBackgroundTiles clears both lists; without the
            // handles the old tiles could no longer be found and would stay in the scene.
            DeleteOldTiles();
            CreateBackgroundTiles();
        });
    }
    CreateBackgroundTiles();
}

void BackgroundTileLayerGameObject::OnDestroyed() {
    // The handler captures `this`, so it is cut off before the layer goes away.
    PlaneChangedConnection.Disconnect();
    // Tiles are placed under the layer's parent when it has one, beside the layer and not below
    // it, so the layer destroys them itself.
    DeleteOldTiles();
    BackgroundTiles.clear();
    DeactivatedTiles.clear();
}

void BackgroundTileLayerGameObject::CalculateWorldScreenFactors() {
    MinX = -9;
    MaxX = 9;
    PosY = 5;
}

void BackgroundTileLayerGameObject::LoadAnimatedItemPrefabs() {
    AnimatedBackgroundItemPrefabs.clear();
    for (const auto& item : Layer()->AnimatedItems) {
        // One name per entry, in the same order; OrderedUpdate pairs the two lists by index.
        AnimatedBackgroundItemPrefabs.push_back("Prefabs/Combat/AnimatedBackgrounds/" + item.Filename);
    }
}

void BackgroundTileLayerGameObject::CreateBackgroundTiles() {
    WalkwaysUp.clear();
    WalkwaysDown.clear();
    Walls.clear();
    BackgroundTiles.clear();
    DeactivatedTiles.clear();
    // The walkway positions must be known before a tile is chosen, because ChooseStrip keeps some
    // strips away from them. Tinting comes last so that it reaches every tile laid.
    CalcluateWallsAndWalkways();
    CreateWallsAndWalkways();
    CreateBackgroundTiles(true);
    CreateJoinedTiles();
    HandleInFrontObjects();
}

void BackgroundTileLayerGameObject::CalcluateWallsAndWalkways() {
    const Simulation::Quest* quest = CurrentQuest();
    const Simulation::GameWorld* world = World();
    if (quest == nullptr || world == nullptr || world->Hero == nullptr) {
        return;
    }
    // The corridor's ends come from the quest, so the walls are known even when there is no maze;
    // walkways need the maze.
    Walls.push_back(quest->MinMazePosition);
    Walls.push_back(quest->MaxMazePosition);
    if (quest->Maze == nullptr) {
        return;
    }
    const Simulation::Maze& maze = *quest->Maze;
    const Simulation::Hero& hero = *world->Hero;
    // Positions become cell indexes by division and truncation. If a cell were 10 long, a corridor
    // from 20 to 65 would cover cells 2 to 6.
    const int first = static_cast<int>(quest->MinMazePosition / Managers::StatsManager::MAZE_CELL_SIZE);
    const int last = static_cast<int>(quest->MaxMazePosition / Managers::StatsManager::MAZE_CELL_SIZE);
    const bool vertical = quest->MazePlane == Simulation::MazePlane::Vertical;
    // The thick cells beside the corridor: (column, c) for a vertical corridor, (c, row) for a horizontal
    // one.
    const auto isOpen = [&maze, vertical](int side, int c) {
        const int x = vertical ? side : c;
        const int y = vertical ? c : side;
        const bool inside =
            vertical ? side >= 0 && side < maze.ThickWidth : side >= 0 && side < maze.ThickHeight;
        // The order of the tests matters: both bounds checks must pass before the cell array is
        // indexed, as the corridor may run along the maze's edge.
        return inside && maze.IsInsideThick(x, y) &&
               maze.ThickCells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] >= 1;
    };
    // Up and down are sides of the screen, not of the maze. For a hero in cell (4, 7), a
    // horizontal corridor looks at rows 6 and 8, a vertical one at columns 5 and 3.
    const int up = vertical ? hero.CellX + 1 : hero.CellY - 1;
    const int down = vertical ? hero.CellX - 1 : hero.CellY + 1;
    for (int c = first; c <= last; ++c) {
        if (isOpen(up, c)) {
            WalkwaysUp.push_back(Simulation::MazeEntity::MiddleOfCell(c));
        }
        if (isOpen(down, c)) {
            WalkwaysDown.push_back(Simulation::MazeEntity::MiddleOfCell(c));
        }
    }
}

void BackgroundTileLayerGameObject::CreateWallsAndWalkways() {
    // Without a quest the wall list is empty, and the indexing below would read past it. A layer
    // without walls gets no walkways here either.
    if (!Layer()->HasWalls() || Walls.size() < 2) {
        return;
    }
    // Each wall's centre lies one width beyond its end of the corridor.
    const auto wall = [this](float end, float shift) {
        BackgroundTileGameObject* tile =
            ActivateOrSpawnTile(true, false, false, false, false, QuestToWorld(end), true, 50, end);
        if (tile == nullptr) {
            return;
        }
        // The tile arrives centred half a width to the right of `end`, hence the uneven shifts.
        // With width 4, an end at -6 gives -4 and then -10; an end at 6 gives 8 and then 10.
        tile->SetCentreX(tile->CentreX() + shift * tile->Width());
        // Storing the corridor position marks the tile as fixed to the corridor. It is converted
        // without a scroll factor because ScrollBackground maps it back without one.
        tile->TransformedPosition = WorldToQuest(tile->CentreX());
    };
    wall(Walls[0], -1.5F);
    wall(Walls[1], 0.5F);
    for (const float position : WalkwaysUp) {
        SpawnWalkway(position, true, false);
    }
    for (const float position : WalkwaysDown) {
        SpawnWalkway(position, false, true);
    }
}

void BackgroundTileLayerGameObject::SpawnWalkway(float questPosition, bool walkwayUp, bool walkwayDown) {
    const float x = QuestToWorld(questPosition);
    // The order modifier keeps the kinds apart. The rotating part adds 0 to 8, so plain tiles use
    // 0 to 8, walkways 11 to 19 and walls 50 to 58, each plus the layer's SortingOrder.
    BackgroundTileGameObject* tile =
        ActivateOrSpawnTile(false, walkwayUp, walkwayDown, false, false, x, true, 11, questPosition);
    if (tile != nullptr) {
        tile->TransformedPosition = questPosition;
        // Replaces the edge-based placement: the opening is centred on the middle of its cell.
        tile->SetCentreX(x);
    }
}

void BackgroundTileLayerGameObject::CreateJoinedTiles() {
    const TerrainLayer& layer = *Layer();
    if (layer.HasJoinedUpTiles()) {
        for (const float position : WalkwaysUp) {
            SpawnJoinedWalkway(position, true, false);
        }
    }
    if (layer.HasJoinedDownTiles()) {
        for (const float position : WalkwaysDown) {
            SpawnJoinedWalkway(position, false, true);
        }
    }
}

void BackgroundTileLayerGameObject::SpawnJoinedWalkway(float questPosition, bool walkwayUp,
                                                       bool walkwayDown) {
    // Joined tiles belong to this layer's parallax, so the scroll speed goes into the mapping.
    // They get no TransformedPosition, and ScrollBackground moves them by the layer's own
    // distance.
    const float x = QuestToWorld(questPosition, Layer()->ScrollSpeed);
    BackgroundTileGameObject* tile =
        ActivateOrSpawnTile(false, false, false, walkwayUp, walkwayDown, x, true, 11, questPosition);
    if (tile != nullptr) {
        tile->SetCentreX(x + tile->Strip->OffsetX);
    }
}

void BackgroundTileLayerGameObject::CreateBackgroundTiles(bool right) {
    const TerrainLayer* layer = Layer();
    if (layer == nullptr || layer->Strips.empty()) {
        return;
    }
    // Lays one plain tile against `edge`: to the right of it when added at the end, to the left
    // when added at the front. The corridor position passed on serves the walkway distance test.
    const auto lay = [this, layer](float edge, bool addAtEnd) {
        BackgroundTileGameObject* tile = ActivateOrSpawnTile(
            false, false, false, false, false, edge, addAtEnd, 0, WorldToQuest(edge, layer->ScrollSpeed));
        if (tile != nullptr && tile->SpriteRenderer != nullptr) {
            // A spacer takes up its width in the row but is not drawn, which leaves a gap.
            tile->SpriteRenderer->SetEnabled(!tile->Strip->IsSpacer);
        }
        return tile;
    };
    if (layer->IsCenteredBackground) {
        if (BackgroundTileGameObject* tile = lay(0, true)) {
            // The tile was laid with its left edge at 0; this moves its middle there.
            tile->SetCentreX(0);
        }
        return;
    }
    if (right) {
        const BackgroundTileGameObject* last = LastExtending();
        // Carries on from the last tile, or starts at -11.25 in an empty row. With tiles 5 wide
        // the left edges fall at -11.25, -6.27, -1.29, 3.69 and 8.67; the next, 13.65, is past
        // 11.25 and ends the loop.
        float a = last != nullptr ? last->CentreX() + last->Width() / 2 - Overlap : MinX * 1.25F;
        while (a <= MaxX * 1.25F) {
            const BackgroundTileGameObject* tile = lay(a, true);
            // A tile narrower than the overlap would never fill the band.
            if (tile == nullptr || tile->Width() <= Overlap) {
                break;
            }
            a += tile->Width() - Overlap;
        }
    } else {
        const BackgroundTileGameObject* first = FirstExtending();
        // The mirror image: `a` is now the right edge of the next tile, and the row grows to the
        // left until -11.25.
        float a = first != nullptr ? first->CentreX() - first->Width() / 2 + Overlap : MaxX * 1.25F;
        while (a >= MinX * 1.25F) {
            const BackgroundTileGameObject* tile = lay(a, false);
            if (tile == nullptr || tile->Width() <= Overlap) {
                break;
            }
            a -= tile->Width() - Overlap;
        }
    }
}

// Supplies a tile for the row, either a parked one or a new one, and places it by its edge. Null
// means that none could be made; the laying loops then stop.
BackgroundTileGameObject*
BackgroundTileLayerGameObject::ActivateOrSpawnTile(bool isWall, bool isWalkwayUp, bool isWalkwayDown,
                                                   bool joinsToWalkwayUp, bool joinsToWalkwayDown, float x,
                                                   bool addAtEnd, int orderModifier, float questX) {
    ForgetGoneTiles();
    BackgroundTileGameObject* tile = nullptr;
    const bool plain = !isWall && !isWalkwayUp && !isWalkwayDown && !joinsToWalkwayUp && !joinsToWalkwayDown;
    // Parked tiles serve plain requests alone and keep the strip they had. One is taken when it
    // left on the side now being filled, which happens when the hero turns round.
    if (plain && !DeactivatedTiles.empty()) {
        if (x < 0 && DeactivatedTiles.front()->CentreX() < 0) {
            tile = DeactivatedTiles.front().Get();
            DeactivatedTiles.pop_front();
        } else if (x >= 0 && DeactivatedTiles.back()->CentreX() >= 0) {
            tile = DeactivatedTiles.back().Get();
            DeactivatedTiles.pop_back();
        }
        if (tile != nullptr) {
            tile->GetNode().SetActive(true);
        }
    }
    if (tile == nullptr) {
        tile = SpawnNewTile(isWall, isWalkwayUp, isWalkwayDown, joinsToWalkwayUp, joinsToWalkwayDown,
                            orderModifier, questX);
    }
    if (tile == nullptr) {
        return nullptr;
    }
    // Adding at the matching end keeps the row in order from left to right, which FirstExtending
    // and LastExtending depend on.
    if (addAtEnd) {
        BackgroundTiles.emplace_back(tile);
    } else {
        BackgroundTiles.emplace_front(tile);
    }
    // `x` is an edge and the tile is placed by its centre. The width comes from the sprite, so
    // this has to wait until the image is set.
    tile->SetCentreX(addAtEnd ? x + tile->Width() / 2 : x - tile->Width() / 2);
    return tile;
}

BackgroundTileGameObject* BackgroundTileLayerGameObject::SpawnNewTile(bool isWall, bool isWalkwayUp,
                                                                      bool isWalkwayDown,
                                                                      bool joinsToWalkwayUp,
                                                                      bool joinsToWalkwayDown,
                                                                      int orderModifier, float questX) {
    const TerrainStrip* strip =
        ChooseStrip(isWall, isWalkwayUp, isWalkwayDown, joinsToWalkwayUp, joinsToWalkwayDown, questX);
    // No fitting strip is logged and not thrown, so the layer carries on with a hole in it.
    if (strip == nullptr) {
        ErrorLog::Instance().Write("No background strip fits layer " + std::to_string(LayerNumber) + " of " +
                                   TerrainType->Name);
        return nullptr;
    }
    Engine::Node& parent = GetNode().Parent() != nullptr ? *GetNode().Parent() : GetNode();
    Engine::Node* node = Engine::Runtime::Instance().Instantiate(BackgroundTilePrefab, parent);
    auto* tile = node != nullptr ? node->Get<BackgroundTileGameObject>() : nullptr;
    if (tile == nullptr) {
        // A template without a tile component is of no use here, so its node is removed again.
        if (node != nullptr) {
            node->Destroy();
        }
        return nullptr;
    }
    try {
        tile->SetImage(*TerrainType, orderModifier + RotatingLayerOrder + SortingOrder, *strip);
    } catch (...) {
        node->SetActive(false);
        node->Destroy();
        throw;
    }
    // Plain tiles alone advance the order, 0 to 8 and back to 0, so two new tiles laid in a row,
    // which overlap, do not share a value.
    if (orderModifier == 0) {
        RotatingLayerOrder = RotatingLayerOrder + 1 >= 9 ? 0 : RotatingLayerOrder + 1;
    }
    // The strip's height is a multiple of PosY: -0.4 puts the tile 2 units below the layer. Equal
    // limits skip the random draw. The x of 0 is provisional; the caller sets the real one.
    const float offset =
        strip->MinY == strip->MaxY
            ? strip->MinY
            : static_cast<float>(Extensions::NextDouble(Extensions::Rnd(), strip->MinY, strip->MaxY));
    node->LocalScale = GetNode().LocalScale;
    node->LocalPosition = {0, GetNode().LocalPosition.Y + offset * PosY};
    return tile;
}

const TerrainStrip* BackgroundTileLayerGameObject::ChooseStrip(bool isWall, bool isWalkwayUp,
                                                               bool isWalkwayDown, bool joinsToWalkwayUp,
                                                               bool joinsToWalkwayDown, float questX) const {
    const Simulation::Quest* quest = CurrentQuest();
    // Without a quest the default time of day and an empty key are used in the tests below.
    const Simulation::TimeOfDay timeOfDay = quest != nullptr ? quest->TimeOfDay : Simulation::TimeOfDay{};
    const std::string key = quest != nullptr ? quest->Availability.Key : std::string();
    std::vector<const TerrainStrip*> candidates;
    double sum = 0;
    for (const TerrainStrip& strip : Layer()->Strips) {
        // All five flags must match exactly, so a plain request, with each flag false, cannot
        // return a wall or a walkway.
        if (strip.IsWall != isWall || strip.IsWalkwayUp != isWalkwayUp ||
            strip.IsWalkwayDown != isWalkwayDown || strip.JoinsToWalkwayUp != joinsToWalkwayUp ||
            strip.JoinsToWalkwayDown != joinsToWalkwayDown) {
            continue;
        }
        if (!HasFlag(strip.TimeOfDay, timeOfDay)) {
            continue;
        }
        // An empty key set means that the strip may appear in any quest.
        if (!strip.AvailabilityKeys.empty() && !strip.AvailabilityKeys.contains(key)) {
            continue;
        }
        // Measured in corridor units against upward walkways, limit included: with a minimum of 3
        // and a walkway at 40, position 43 is refused and 43.5 passes.
        if (strip.MinimumDistanceFromWalkwayUp > 0 &&
            std::any_of(WalkwaysUp.begin(), WalkwaysUp.end(), [&strip, questX](float w) {
                return std::fabs(w - questX) <= strip.MinimumDistanceFromWalkwayUp;
            })) {
            continue;
        }
        candidates.push_back(&strip);
        sum += strip.Probability;
    }
    if (candidates.empty()) {
        return nullptr;
    }
    // A single candidate is returned without a draw, whatever its probability.
    if (candidates.size() == 1) {
        return candidates.front();
    }
    // Probabilities are relative weights and need not add up to 1. With weights 1 and 3 the draw
    // runs from 0 to 4; 2.5 passes the first, leaves 1.5 and picks the second.
    double r = Extensions::NextDouble(Extensions::Rnd(), 0, sum);
    for (const TerrainStrip* candidate : candidates) {
        if (r <= candidate->Probability) {
            return candidate;
        }
        r -= candidate->Probability;
    }
    // Reached when rounding leaves the remainder slightly above the last weight.
    return candidates.back();
}

// Hides the tile and moves it from the row to the parked list without destroying it. Its centre is
// left alone, as it later tells on which side the tile went out.
void BackgroundTileLayerGameObject::DeactivateTile(BackgroundTileGameObject& tile) {
    tile.GetNode().SetActive(false);
    const auto found = std::find(BackgroundTiles.begin(), BackgroundTiles.end(), Engine::Handle(&tile));
    if (found != BackgroundTiles.end()) {
        BackgroundTiles.erase(found);
    }
    // Left-hand tiles go to the front and right-hand ones to the back, the ends at which
    // ActivateOrSpawnTile looks for them.
    if (tile.CentreX() < 0) {
        DeactivatedTiles.emplace_front(&tile);
    } else {
        DeactivatedTiles.emplace_back(&tile);
    }
}

void BackgroundTileLayerGameObject::ScrollBackground(float amount) {
    if (!HasTiles()) {
        return;
    }
    // The loop below dereferences its handles unchecked, so dead ones must go first.
    ForgetGoneTiles();
    // `amount` is in corridor units, `d` in scene units: speed 0.5, amount 2 and factor 0.4 give
    // 0.4. A positive value moves the tiles left.
    const float d = Layer()->ScrollSpeed * amount * Managers::GameWorldManager::Instance().QuestToWorldFactor;
    for (const auto& handle : BackgroundTiles) {
        BackgroundTileGameObject& tile = *handle;
        if (tile.TransformedPosition) {
            // Fixed tiles are mapped from the hero's current position and ignore `amount`, so the
            // hero should have moved before this call for them to agree with the rest.
            tile.SetCentreX(QuestToWorld(*tile.TransformedPosition));
        } else {
            tile.SetCentreX(tile.CentreX() - d);
        }
    }
    if (d > 0) {
        // A tile 5 wide is parked once its centre passes -14, when its right edge is beyond -11.5.
        // Joined tiles are left out because a parked tile is handed out again as a plain one. One
        // call parks at most one tile.
        if (BackgroundTileGameObject* first = FirstExtending();
            first != nullptr && !IsJoined(*first->Strip) && first->CentreX() < MinX - first->Width()) {
            DeactivateTile(*first);
        }
        // The row is extended when the last tile's centre, not its edge, comes inside 9. The
        // laying loop then adds as many tiles as the band needs.
        if (const BackgroundTileGameObject* last = LastExtending();
            last != nullptr && last->CentreX() < MaxX) {
            CreateBackgroundTiles(true);
        }
    } else {
        // A distance of 0 also comes here and can still fill a gap on the left.
        if (BackgroundTileGameObject* last = LastExtending();
            last != nullptr && !IsJoined(*last->Strip) && last->CentreX() > MaxX + last->Width()) {
            DeactivateTile(*last);
        }
        if (const BackgroundTileGameObject* first = FirstExtending();
            first != nullptr && first->CentreX() > MinX) {
            CreateBackgroundTiles(false);
        }
    }
    // The tint depends on where a tile stands, so it is worked out again after every move.
    HandleInFrontObjects();
}

void BackgroundTileLayerGameObject::HandleInFrontObjects() {
    const TerrainLayer* layer = Layer();
    if (layer == nullptr || !layer->IsInFront) {
        return;
    }
    for (const auto& handle : BackgroundTiles) {
        BackgroundTileGameObject* tile = handle.Get();
        if (tile == nullptr || tile->SpriteRenderer == nullptr) {
            continue;
        }
        const float distance = std::fabs(tile->CentreX());
        // Tiles in front fade towards the middle of the view so that what lies behind shows
        // through: alpha 0.5 at the centre, 0.75 at distance 2 and full from 4 on. White leaves
        // the image's own colours.
        tile->SpriteRenderer->Tint =
            Engine::Color::White().WithAlpha(distance >= 4 ? 1 : 0.5F + distance * 0.125F);
    }
}

// Rolls once per entry on each call and spawns at most one item for it. The elapsed time is not
// used, so a probability of 0.01 means about one item in a hundred calls.
void BackgroundTileLayerGameObject::OrderedUpdate(float /*dt*/) {
    const TerrainLayer* layer = Layer();
    if (layer == nullptr || layer->AnimatedItems.empty()) {
        return;
    }
    Engine::Node& parent = GetNode().Parent() != nullptr ? *GetNode().Parent() : GetNode();
    for (std::size_t i = 0; i < layer->AnimatedItems.size() && i < AnimatedBackgroundItemPrefabs.size();
         ++i) {
        const auto& entry = layer->AnimatedItems[i];
        if (Extensions::Rnd().NextDouble() > entry.Probability) {
            continue;
        }
        Engine::Node* node =
            Engine::Runtime::Instance().Instantiate(AnimatedBackgroundItemPrefabs[i], parent);
        auto* item = node != nullptr ? node->Get<AnimatedBackgroundItems::AnimatedBackgroundItemGameObject>()
                                     : nullptr;
        if (item == nullptr) {
            continue;
        }
        // Initialize takes the layer and the entry by reference and keeps their addresses, so the
        // terrain data must outlive the item.
        item->Initialize(*layer, entry, RotatingItemOrder + SortingOrder);
        node->LocalScale = {GetNode().LocalScale.X * entry.ScaleFactor.first,
                            GetNode().LocalScale.Y * entry.ScaleFactor.second};
        // Items cycle through 0 to 8 on a counter of their own, apart from that of the tiles. It
        // moves on after a successful spawn.
        RotatingItemOrder = RotatingItemOrder + 1 > 8 ? 0 : RotatingItemOrder + 1;
    }
}

// Destroys live and parked tiles alike but leaves the handles in the lists; the callers clear them
// afterwards.
void BackgroundTileLayerGameObject::DeleteOldTiles() {
    for (auto* list : {&BackgroundTiles, &DeactivatedTiles}) {
        for (const auto& handle : *list) {
            if (BackgroundTileGameObject* tile = handle.Get()) {
                tile->GetNode().SetActive(false);
                tile->GetNode().Destroy();
            }
        }
    }
}

// Relies on the row's left-to-right order. Tiles whose strip does not extend the scene are passed
// over, since they do not mark where the row ends.
BackgroundTileGameObject* BackgroundTileLayerGameObject::FirstExtending() const {
    for (const auto& handle : BackgroundTiles) {
        if (BackgroundTileGameObject* tile = handle.Get(); tile != nullptr && tile->Strip->ExtendsScene()) {
            return tile;
        }
    }
    return nullptr;
}

BackgroundTileGameObject* BackgroundTileLayerGameObject::LastExtending() const {
    for (auto it = BackgroundTiles.rbegin(); it != BackgroundTiles.rend(); ++it) {
        if (BackgroundTileGameObject* tile = it->Get(); tile != nullptr && tile->Strip->ExtendsScene()) {
            return tile;
        }
    }
    return nullptr;
}

// Drops handles whose tile is gone or whose node is already being destroyed. The second case still
// yields a pointer, so a null test alone would let a dying tile be reused or moved.
void BackgroundTileLayerGameObject::ForgetGoneTiles() {
    const auto gone = [](const Engine::Handle<BackgroundTileGameObject>& handle) {
        return handle.Get() == nullptr || handle->GetNode().IsDestroying();
    };
    std::erase_if(BackgroundTiles, gone);
    std::erase_if(DeactivatedTiles, gone);
}

// Must run before the first layer is created, since layers instantiate their tiles and falling
// items by these names.
void RegisterBackdropTemplates() {
    Engine::Runtime::Instance().RegisterTemplate(
        BackgroundTileLayerGameObject::DefaultTilePrefab, [](Engine::Node& node) {
            auto& sprite = node.Add<Engine::SpriteRenderer>();
            // Setting the renderer here spares SetImage the search for one.
            node.Add<BackgroundTileGameObject>().SpriteRenderer = &sprite;
        });
    AnimatedBackgroundItems::RegisterAnimatedBackgroundTemplates();
}

} // namespace Brindlemoor::GameObjects::CombatScene
