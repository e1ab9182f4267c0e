/*
 * Turns input into orders for the hero, and builds the canvas elements that take it. The attack
 * and walk components read their input in the frame step and ask the hero whether the new state is
 * allowed before they order it; the turn is ordered the same way, by a tap or the vertical axis.
 * The pick-up component waits instead for events of the hero and the world, and hands an object to
 * the hero view. BuildHeroControls joins these parts, with pictures painted pixel by pixel from
 * distances.
 */
#include "combat_view/battlers/HeroControls.h"

#include "combat_view/battlers/BattlerParts.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "shell/input/InputHelper.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"
#include "support/EnumInfo.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene {

using Simulation::CharacterState;

namespace {

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

using Simulation::Input::GameAction;

// The input library's player 0, once the input helper has registered it.
Engine::Player* Player() {
    return Managers::InputHelper::Instance().GetPlayer(Managers::InputHelper::PLAYER_0_ID);
}

float Axis(GameAction action) {
    const Engine::Player* player = Player();
    return player != nullptr ? player->GetAxis(static_cast<int>(action)) : 0.0F;
}

bool Held(GameAction action) {
    const Engine::Player* player = Player();
    return player != nullptr && player->GetButton(static_cast<int>(action));
}

// The canvas is 1920 units wide with its origin in the centre.
constexpr float CanvasHalfWidth = 960;

} // namespace

bool IsAutoMoveInForce(Simulation::GameWorld& world) {
    // A world without a plan has none of its options set.
    const auto* plan = world.StrategyPlan.get();
    // The option's enum value is its index in AutoPlayOptions; the size check keeps a shorter list
    // from being read past its end.
    const auto option = static_cast<std::size_t>(Simulation::AutoPlayerOption::AutoMoveMaze);
    return !world.IsHardcore && plan != nullptr && plan->IsStrategyModeOn &&
           option < plan->AutoPlayOptions.size() && plan->AutoPlayOptions[option];
}

// ---- attacking ----

void HeroAttackGameObject::DoAattack() {
    // Pause and state are not checked here but in OnFrame, before its call. The order is dropped
    // without a living opponent in front; otherwise the result is worked out first and the hero
    // view's StartAttack takes it from there.
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->Hero == nullptr || HeroGameObject == nullptr) {
        return;
    }
    Simulation::Hero& hero = *world->Hero;
    Simulation::Battler* opponent = hero.InFrontOpponent.Get();
    if (opponent == nullptr || opponent->Health <= 0) {
        return;
    }
    const Simulation::Attack attack = hero.GetAttackResult(opponent, false, 1, 1, 1);
    HeroGameObject->StartAttack(attack);
}

void HeroAttackGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->Hero == nullptr || world->IsPaused) {
        return;
    }
    Simulation::Hero& hero = *world->Hero;
    Simulation::Battler* opponent = hero.InFrontOpponent.Get();
    if (FillImage != nullptr) {
        // With 2 attacks per second the interval is 0.5 s; 0.125 s still to wait gives (0.5 -
        // 0.125) / 0.5 = 0.75 of the ring. At a rate of 0 the interval is set to 0 and the ring
        // shows full, which avoids dividing by zero.
        const double full = hero.AttacksPerSecond > 0 ? 1 / hero.AttacksPerSecond : 0;
        FillImage->SetFillAmount(full > 0 ? static_cast<float>((full - hero.AttackDelay) / full) : 1);
        if (opponent != nullptr) {
            // A hit chance of 0.25 gives red 0.75 and green 0.25; the clamp keeps both within a
            // colour's range. With nobody in front the ring is white.
            const auto chance = static_cast<float>(std::clamp(hero.GetHitChance(opponent, 1, 1), 0.0, 1.0));
            FillImage->Tint = {1 - chance, chance, 0, 1};
        } else {
            FillImage->Tint = Engine::Color::White();
        }
    }
    // The primary mouse button held anywhere is a finger on the screen, so a mouse alone can fight.
    const auto& input = Engine::Input::Instance();
    const bool pointerDown = !input.Touches().empty() || input.MouseButtonDown(Engine::MouseElement::Left);
    // Held input asks again in each running frame, and the state rule is what spaces the attacks:
    // while the hero may not enter Attacking, nothing is ordered.
    if (hero.IsStateTransitionAllowedTo(CharacterState::Attacking) &&
        (Held(GameAction::Attack) || pointerDown)) {
        DoAattack();
    }
}

// ---- walking ----

void HeroWalkGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // The events are looked up once, so PointerEvents must already be on the node. Without them
    // walking still works by the axis.
    auto* events = GetNode().Get<Engine::PointerEvents>();
    if (events == nullptr) {
        return;
    }
    PointerLinks +=
        events->Pressed.Connect([this](const Engine::PointerEvent& e) { PointerPressed(e.Position); });
    PointerLinks += events->Released.Connect([this](const Engine::PointerEvent&) { PointerReleased(); });
}

// A press starts from cleared flags, so one in the middle stops a walk that was under way. A point
// at X = -800 lies 160 from the left edge, inside the left zone of 200. A point at exactly 200 is
// outside that zone, while one at exactly RIGHT_ZONE_START is inside the right one.
void HeroWalkGameObject::PointerPressed(Engine::Vec2 canvasPoint) {
    // Measured on the canvas, so that the zones are the same part of the screen at any window size.
    const float fromLeft = canvasPoint.X + CanvasHalfWidth;
    IsWalking = false;
    WalkLeft = false;
    WalkRight = false;
    if (fromLeft < LEFT_ZONE_END) {
        IsWalking = true;
        WalkLeft = true;
    }
    if (fromLeft >= RIGHT_ZONE_START) {
        IsWalking = true;
        WalkRight = true;
    }
}

void HeroWalkGameObject::PointerReleased() {
    // WalkLeft and WalkRight may keep their old values, as Step reads them only while IsWalking is
    // set.
    IsWalking = false;
}

void HeroWalkGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    Step();
}

void HeroWalkGameObject::Step() {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->Hero == nullptr || world->IsPaused || IsAutoMoveInForce(*world)) {
        return;
    }
    Simulation::Hero& hero = *world->Hero;
    // Idle is set first and walking after it, so the hero stops as soon as neither a press nor the
    // axis asks for a step. While the rules refuse Walking, his state is left alone.
    if (hero.IsStateTransitionAllowedTo(CharacterState::Walking)) {
        hero.SetState(CharacterState::Idle);
        if (IsWalking) {
            if (WalkLeft) {
                hero.SetWalkingDirection(-1);
                hero.SetState(CharacterState::Walking);
            } else if (WalkRight) {
                hero.SetWalkingDirection(1);
                hero.SetState(CharacterState::Walking);
            }
        }
        // Read after the press, so the axis wins when the two disagree. The threshold is
        // inclusive: 0.3 walks, 0.29 does not.
        const float axis = Axis(GameAction::MoveHorizontal);
        if (axis <= -DEAD_ZONE_MAX) {
            hero.SetWalkingDirection(-1);
            hero.SetState(CharacterState::Walking);
        } else if (axis >= DEAD_ZONE_MAX) {
            hero.SetWalkingDirection(1);
            hero.SetState(CharacterState::Walking);
        }
    }
    // A turn needs twice the dead zone, 0.6, so a slightly slanted push meant for walking does not
    // set it off. Up and down do the same here; the maze decides which way the turn leads.
    if (hero.IsStateTransitionAllowedTo(CharacterState::ExitMazePlane)) {
        const float vertical = Axis(GameAction::MoveVertical);
        if ((vertical <= -2 * DEAD_ZONE_MAX || vertical >= 2 * DEAD_ZONE_MAX) &&
            world->CanChangeMazePlane(hero) > 0) {
            // The state change is the whole order; HeroGameObject hears of it through StateChanged
            // and runs the turn.
            hero.SetState(CharacterState::ExitMazePlane);
        }
    }
}

// ---- turning ----

void HeroChangeMazePlaneGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->SetListener([this] { OnClick(); });
    }
}

void HeroChangeMazePlaneGameObject::OnClick() {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->Hero == nullptr || world->IsPaused || IsAutoMoveInForce(*world)) {
        return;
    }
    Simulation::Hero& hero = *world->Hero;
    // The same test as in Step, made at the tap itself because the hero may have moved or begun
    // another action since the button was last shown.
    if (hero.IsStateTransitionAllowedTo(CharacterState::ExitMazePlane) &&
        world->CanChangeMazePlane(hero) > 0) {
        hero.SetState(CharacterState::ExitMazePlane);
    }
}

void HeroChangeMazePlaneGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->Hero == nullptr) {
        return;
    }
    Simulation::Hero& hero = *world->Hero;
    const bool standing = hero.State == CharacterState::Idle || hero.State == CharacterState::Walking;
    const int turns = standing && !world->IsPaused ? world->CanChangeMazePlane(hero) : 0;
    // Hidden by its scale, so that it keeps its place and takes no taps while there is no turn.
    GetNode().LocalScale = turns > 0 ? Engine::Vec2{1, 1} : Engine::Vec2{0, 0};
    // When both ways are open, the value is 3; bit 1 is tested first, as in
    // HeroGameObject::StartChangingMazePlane, so the arrow matches the turn that follows.
    if (Arrow != nullptr && turns > 0) {
        // The way the hero goes: into the screen when the first way is open, else towards the viewer.
        Arrow->LocalRotation = (turns & 1) != 0 ? 90.0F : -90.0F;
    }
}

// ---- picking up ----

void HeroPickupGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // The links go to the hero present now; without one no pick-up is ever heard of by this
    // component.
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->Hero == nullptr) {
        return;
    }
    Simulation::Hero& hero = *world->Hero;
    Subscriptions += hero.CraftingMaterialsPickedUp.Connect(
        [this](Simulation::Hero&, const Simulation::CraftingMaterialEventArgs& e) {
            DoPickUp("Prefabs/Combat/ObjectPickUpPrefab" + std::string(EnumName(e.Material)),
                     static_cast<int>(e.Material));
        });
    Subscriptions += hero.OrbsPickedUp.Connect(
        [this](Simulation::Hero&) { DoPickUp("Prefabs/Combat/ObjectPickUpPrefabOrb", 6); });
    Subscriptions += hero.GemsPickedUp.Connect([this](Simulation::Hero&, const Simulation::GemEventArgs& e) {
        DoPickUp("Prefabs/Combat/ObjectPickUpPrefabGem_" + std::string(EnumName(e.Category)), 7);
    });
    Subscriptions += world->RunesGained.Connect(
        [this](Simulation::GameWorld&) { DoPickUp("Prefabs/Combat/ObjectPickUpPrefabSymbol", 7); });
    Subscriptions += hero.FoundQuestItem.Connect(
        [this](Simulation::Hero&, const Simulation::QuestObjectiveItemEventArgs& e) {
            if (e.Item != nullptr && e.Item->IsPickUp) {
                DoPickUp("Prefabs/Combat/questitemobjectives/" + e.Item->Key, 6);
            }
        });
}

void HeroPickupGameObject::OnDestroyed() {
    // The handlers capture this, and the hero can outlive the view, so the links are cut first.
    Subscriptions.Clear();
    BaseGameObject::OnDestroyed();
}

bool HeroPickupGameObject::ShouldDoPickUp() const {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->Hero == nullptr) {
        return false;
    }
    Simulation::Hero& hero = *world->Hero;
    if (!hero.IsStateTransitionAllowedTo(CharacterState::PickingUp)) {
        return false;
    }
    // With no enemy about the way is free; otherwise the nearest must be more than 5 away, so
    // exactly 5 refuses.
    const Simulation::Battler* closest = hero.ClosestEnemy(hero);
    return closest == nullptr || hero.TransformedDistanceTo(closest) > 5;
}

void HeroPickupGameObject::DoPickUp(const std::string& prefabeName, int type) {
    Simulation::GameWorld* world = CurrentWorld();
    if (HeroGameObject == nullptr || world == nullptr || world->Hero == nullptr || !ShouldDoPickUp()) {
        return;
    }
    Engine::Node& heroNode = HeroGameObject->GetNode();
    // Placed beside the hero under his parent, so the object does not ride along with his own
    // movement or scale. It starts 1 unit above him.
    Engine::Node* parent = heroNode.Parent() != nullptr ? heroNode.Parent() : &heroNode;
    const Engine::Vec2 at = heroNode.WorldPosition() + Engine::Vec2{0, 1};
    Engine::Node* pickUp = CreatePickUpObject(*parent, prefabeName, at, world->Hero->RodentType, type, 250);
    if (pickUp == nullptr) {
        return;
    }
    HeroGameObject->StartPickUp({Engine::Handle<Engine::Node>(pickUp)});
}

// ---- the controls' pictures and layout ----

namespace {

// Projects p onto the line and clamps it to the segment's ends. With a = {0, 0}, b = {10, 0} and p
// = {14, 3}, t is 1.4 clamped to 1, and the result is the distance to b, 5. The points a and b
// must differ, or the division is by zero.
float SegmentDistance(Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b) {
    const Engine::Vec2 ab = b - a;
    const Engine::Vec2 ap = p - a;
    const float t = std::clamp((ap.X * ab.X + ap.Y * ab.Y) / (ab.X * ab.X + ab.Y * ab.Y), 0.0F, 1.0F);
    return (ap - ab * t).Length();
}

// Paints a shape given by its distance function: a cream inside, a 4-pixel ink edge, smooth borders.
template <class Distance> Engine::Sprite PaintShape(int size, float halfWidth, Distance&& distance) {
    auto texture = Engine::Texture::Create(size, size);
    const Engine::Color ink = Theme::Colors::Ink;
    const Engine::Color cream = Theme::Colors::Cream;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d =
                distance(Engine::Vec2{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
            // For a half width of 7 the shape is opaque up to a distance of 10.5 and gone at 11.5,
            // while the cream ends between 6.5 and 7.5; a pixel at 9 is thus pure ink. The
            // one-pixel ramps give the smooth borders.
            const float outer = std::clamp(halfWidth + 4.5F - d, 0.0F, 1.0F);
            if (outer <= 0) {
                continue;
            }
            const float inner = std::clamp(halfWidth + 0.5F - d, 0.0F, 1.0F);
            const Engine::Color colour{Engine::Lerp(ink.R, cream.R, inner),
                                       Engine::Lerp(ink.G, cream.G, inner),
                                       Engine::Lerp(ink.B, cream.B, inner), outer};
            texture->SetPixel(x, y, colour);
        }
    }
    texture->Apply();
    return Engine::Sprite::Whole(texture, 1);
}

Engine::Sprite MakeRing() {
    constexpr int size = 200;
    auto texture = Engine::Texture::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r = (Engine::Vec2{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F} -
                             Engine::Vec2{100, 100})
                                .Length();
            // The band lies between the radii 80 and 98, with a one-pixel ramp inside each rim:
            // 80.25 gives 0.25, 90 gives 1. It is painted white, so that the Tint set by
            // HeroAttackGameObject supplies the colour.
            const float alpha = std::clamp(std::min(r - 80, 98 - r), 0.0F, 1.0F);
            if (alpha > 0) {
                texture->SetPixel(x, y, {1, 1, 1, alpha});
            }
        }
    }
    texture->Apply();
    return Engine::Sprite::Whole(texture, 1);
}

const Engine::Sprite& RingSprite() {
    // Painted on the first call and shared from then on; the sword and the chevron are kept the
    // same way.
    static const Engine::Sprite sprite = MakeRing();
    return sprite;
}

// A sword pointing up and to the right: the sign of attacking.
const Engine::Sprite& SwordSprite() {
    static const Engine::Sprite sprite = PaintShape(128, 7, [](Engine::Vec2 p) {
        // Adding to a distance thins that part: the blade keeps the half width of 7, the guard
        // gets 5 and the grip 6. The minimum joins them into one outline.
        const float blade = SegmentDistance(p, {40, 40}, {104, 104});
        const float guard = SegmentDistance(p, {26, 54}, {54, 26}) + 2;
        const float grip = SegmentDistance(p, {22, 22}, {38, 38}) + 1;
        return std::min({blade, guard, grip});
    });
    return sprite;
}

Engine::Node& ZoneArrow(Engine::Node& parent, Engine::Vec2 anchor, Engine::Vec2 offset, float rotation,
                        const std::string& name) {
    Engine::Image& badge = Theme::Picture(parent, {.Anchor = anchor, .Offset = offset, .Size = {132, 132}},
                                          Theme::Sprites::Round(), name);
    badge.Tint = {1, 1, 1, 0.55F};
    // Neither the badge nor its arrow takes the pointer, so a press on them goes to the zone
    // behind.
    badge.TakesPointer = false;
    Engine::Image& arrow = Theme::Picture(badge.GetNode(), {.Size = {76, 76}}, ChevronSprite(), "Arrow");
    arrow.TakesPointer = false;
    arrow.GetNode().LocalRotation = rotation;
    return badge.GetNode();
}

} // namespace

const Engine::Sprite& ChevronSprite() {
    static const Engine::Sprite sprite = PaintShape(128, 11, [](Engine::Vec2 p) {
        return std::min(SegmentDistance(p, {44, 20}, {88, 64}), SegmentDistance(p, {88, 64}, {44, 108}));
    });
    return sprite;
}

// The returned pointers do not own the components, which sit on nodes under the canvas. Attack and
// PickUp keep the address of hero, so that view must stay alive while they run.
HeroControls BuildHeroControls(Engine::Node& canvas, HeroGameObject& hero) {
    HeroControls controls;

    // The walk zones: the whole screen takes the press (behind every other element), and arrows mark
    // the two edges where a press walks.
    Engine::Node& zones = canvas.AddChild("WalkZones");
    zones.SetSiblingIndex(0);
    Theme::Place(zones, {.Stretch = true});
    zones.Add<Engine::Image>().Tint = Engine::Color::Clear();
    // Added before HeroWalkGameObject, whose OnCreated looks for it on this node.
    zones.Add<Engine::PointerEvents>();
    ZoneArrow(zones, {0, 0.5F}, {HeroWalkGameObject::LEFT_ZONE_END / 2, 0}, 180, "WalkLeft");
    ZoneArrow(zones, {1, 0.5F}, {-110, 0}, 0, "WalkRight");
    controls.Walk = &zones.Add<HeroWalkGameObject>();

    // The turn: a round button above the hero that shows which way the maze turns.
    Engine::Button& turn =
        Theme::IconButton(canvas, {.Offset = {0, 210}, .Size = {132, 132}}, ChevronSprite(),
                          {.Sound = Theme::ButtonSound::None}, "ChangeMazePlane");
    // The button already sits on this node, so the component can find it and attach its click.
    auto& plane = turn.GetNode().Add<HeroChangeMazePlaneGameObject>();
    plane.Arrow = turn.GetNode().Find("Icon");
    controls.ChangePlane = &plane;

    // The attack meter: a ring that fills as the next attack gets ready, green for a sure hit.
    Engine::Node& attackNode =
        Theme::Group(canvas, {.Anchor = {1, 0}, .Offset = {-190, 160}, .Size = {200, 200}}, "AttackMeter");
    Engine::Image& well = Theme::Picture(attackNode, {.Size = {170, 170}}, Theme::Sprites::Round(), "Back");
    well.TakesPointer = false;
    Engine::Image& ring = Theme::Picture(attackNode, {.Size = {200, 200}}, RingSprite(), "Fill");
    // Radial filling is what lets SetFillAmount draw the readiness as an arc.
    ring.Kind = Engine::ImageKind::Filled;
    ring.Fill = Engine::FillMethod::Radial;
    ring.TakesPointer = false;
    Theme::Picture(attackNode, {.Size = {104, 104}}, SwordSprite(), "Sword").TakesPointer = false;
    auto& attack = attackNode.Add<HeroAttackGameObject>();
    attack.HeroGameObject = &hero;
    attack.FillImage = &ring;
    controls.Attack = &attack;

    auto& pickUp = canvas.AddChild("PickUp").Add<HeroPickupGameObject>();
    pickUp.HeroGameObject = &hero;
    controls.PickUp = &pickUp;
    return controls;
}

} // namespace Brindlemoor::GameObjects::CombatScene
