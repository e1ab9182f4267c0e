/*
 * Turns the state of live skill effects into moving sprites, lights and text. The frame handlers
 * run the base step before their own drawing, so the position, scale or speed they set is the one
 * left standing. Clip events and the effect's death drive the rest: a bomb or projectile stays as
 * a hidden node until its explosion reports its own end, and a plunder blast stays until its light
 * has burned down. Some results flow back to the simulation: the trap's damage, the cloud's
 * height, and the release of a body whose blast was cancelled.
 */
#include "combat_view/effects/SkillEffectViews.h"

#include "combat_view/effects/EffectLights.h"
#include "combat_view/effects/VisualEffectGameObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/EffectLogic.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"

#include <algorithm>
#include <string>

namespace Brindlemoor::GameObjects::CombatScene::SkillEffects {

namespace {

// A node without an animator is left alone, so templates with a still picture can use the same
// views.
void SetAnimatorSpeed(Engine::Node& node, float speed) {
    if (auto* animator = node.Get<Engine::Animator>()) {
        animator->Speed = speed;
    }
}

} // namespace

// ---- falling stars ----

void StarShowerGameObject::OnCreated() {
    // BaseY has to be read before UpdateCrazy first writes the node's height. Read later, it would
    // already contain OffsetY and the star would sit too high.
    SkillEffectGameObject::OnCreated();
    BaseY = GetNode().LocalPosition.Y;
    SpriteRenderer = Sprite();
    if (auto* animator = GetNode().Get<Engine::Animator>()) {
        InFrontEvent = animator->On("SetInFront", [this](std::optional<int>) { SetInFront(); });
    }
}

void StarShowerGameObject::AddEvents() {
    // The random point is drawn here, once the base class has done its own wiring, and again if
    // AddEvents runs again.
    SkillEffectGameObject::AddEvents();
    SetOffset();
}

// Draws the star's side, place, height and clip speed once; UpdateCrazy then applies the same
// values on each frame. Without an effect nothing is drawn and the fields keep their defaults.
void StarShowerGameObject::SetOffset() {
    if (!SkillEffect) {
        return;
    }
    auto& random = Extensions::Rnd();
    MyDirection = random.NextDouble() <= 0.5 ? 1 : -1;
    // An effect without a definition gets range 0, so its star falls exactly at the effect's X.
    const double range = SkillEffect->SkillDefinition != nullptr ? SkillEffect->SkillDefinition->Range : 0;
    double x = SkillEffect->X + Extensions::NextDouble(random, -range, range);
    if (Simulation::Quest* quest =
            SkillEffect->GameWorld != nullptr ? SkillEffect->GameWorld->CurrentQuest() : nullptr) {
        // Keeps the star inside the maze. With the effect at 10 and range 3 the draw lies between
        // 7 and 13; if the maze starts at 8, a draw of 7.5 becomes 8.
        x = std::max(x, static_cast<double>(quest->MinMazePosition));
        x = std::min(x, static_cast<double>(quest->MaxMazePosition));
    }
    // Despite its name this is a full corridor position, not a distance from the effect. OffsetY
    // is a true offset, from 0 up to 1, added to BaseY.
    OffsetX = static_cast<float>(x);
    OffsetY = static_cast<float>(random.NextDouble());
    switch (random.Next(0, 4)) {
    case 0:
        SetAnimatorSpeed(GetNode(), 0.5F);
        break;
    case 1:
        SetAnimatorSpeed(GetNode(), 1.0F);
        break;
    case 2:
        SetAnimatorSpeed(GetNode(), 1.25F);
        break;
    // The fourth outcome leaves the animator at the speed it already has.
    default:
        break;
    }
    if (SpriteRenderer != nullptr) {
        SpriteRenderer->SortingOrder = 99;
    }
    // Places the star at once, so it does not wait for the next frame to leave its template
    // position.
    UpdateCrazy();
}

void StarShowerGameObject::OnFrame(const Engine::FrameTime& time) {
    SkillEffectGameObject::OnFrame(time);
    UpdateCrazy();
}

// Writes direction and position anew after each base step, which pins the star to its drawn point
// even when the effect moves. The light is moved last because it follows the node's new place.
void StarShowerGameObject::UpdateCrazy() {
    SetDirection(MyDirection);
    const float x =
        QuestToWorldGameObject != nullptr ? QuestToWorldGameObject->QuestToWorld(OffsetX) : OffsetX;
    GetNode().LocalPosition = {x, BaseY + OffsetY};
    if (Engine::Node* light = LightFollower.Get()) {
        FollowEffectLight(*light, GetNode(), Direction);
    }
}

void StarShowerGameObject::SetInFront() {
    // Stars in the lower half of the height range go from order 99 to 350. One with OffsetY 0.3
    // comes forward, one with 0.7 stays behind.
    if (OffsetY < 0.5F && SpriteRenderer != nullptr) {
        SpriteRenderer->SortingOrder = 350;
    }
}

// ---- the enemy bomb and its landing mark ----

void EnemyBombGameObject::AddEvents() {
    SkillEffectGameObject::AddEvents();
    // The second test keeps a repeated AddEvents from laying another mark while the first still
    // exists.
    if (BullsEyePrefab.empty() || BullsEye) {
        return;
    }
    // The mark becomes a sibling of the bomb, so it does not inherit the bomb's flight and spin.
    // Only a bomb without a parent has to carry it itself.
    Engine::Node* parent = GetNode().Parent() != nullptr ? GetNode().Parent() : &GetNode();
    if (Engine::Node* mark = Engine::Runtime::Instance().Instantiate(BullsEyePrefab, *parent)) {
        BullsEye = mark->Get<EnemyBullseyeGameObject>();
        if (auto* bullsEye = BullsEye.Get()) {
            // Bomb and mark share one effect: the bomb reads its X and Y, the mark its ImpactX.
            bullsEye->SetSkillEffect(SkillEffect);
        }
    }
}

void EnemyBombGameObject::OnFrame(const Engine::FrameTime& time) {
    // PositionUpdater receives no time, so the frame's length is stored before the base step.
    // Stored afterwards, a call made during that step would spin the bomb by the previous frame's
    // length.
    FrameSeconds = time.Delta;
    SkillEffectGameObject::OnFrame(time);
}

// Needs a set SkillEffect, which it reads without a check. The spin is one full turn per second: a
// frame of 0.05 seconds adds 18 degrees.
void EnemyBombGameObject::PositionUpdater() {
    const float x = QuestToWorldGameObject != nullptr
                        ? QuestToWorldGameObject->QuestToWorld(static_cast<float>(SkillEffect->X))
                        : static_cast<float>(SkillEffect->X);
    GetNode().LocalPosition = {x, static_cast<float>(SkillEffect->Y)};
    GetNode().LocalRotation += 360.0F * FrameSeconds;
}

void EnemyBombGameObject::SkillEffect_Died(Simulation::SkillEffect& /*sender*/) {
    VisualEffectGameObject* explosion = ExplosionName.empty() ? nullptr : SpawnVisualEffect(ExplosionName);
    if (explosion == nullptr) {
        // Without an explosion nothing would ever remove the bomb.
        Die();
        return;
    }
    // Zero width hides the bomb while its node lives on to hear the explosion end; Explosion_Died
    // then removes it.
    GetNode().LocalScale = {0, 1};
    ExplosionDied =
        explosion->Died.Connect([this](VisualEffectGameObject& sender) { Explosion_Died(sender); });
}

void EnemyBombGameObject::Explosion_Died(VisualEffectGameObject& /*sender*/) {
    ExplosionDied.Disconnect();
    Die();
}

// Only X is written, so the mark keeps the height its template gave it.
void EnemyBullseyeGameObject::PositionUpdater() {
    const auto impact = static_cast<float>(SkillEffect->ImpactX);
    GetNode().LocalPosition.X =
        QuestToWorldGameObject != nullptr ? QuestToWorldGameObject->QuestToWorld(impact) : impact;
}

// ---- the beam ----

void MagicBeamGameObject::OnFrame(const Engine::FrameTime& time) {
    SkillEffectGameObject::OnFrame(time);
    static constexpr float Speeds[] = {0.5F, 1.0F, 1.25F};
    // A new speed is drawn on each frame, which makes the beam flicker. The upper bound of the
    // draw must match the table's size.
    SetAnimatorSpeed(GetNode(), Speeds[Extensions::Rnd().Next(0, 3)]);
    Simulation::Hero* hero = CurrentHero();
    const bool channelling = hero != nullptr && hero->IsChanneling;
    // The beam is visible only while the hero channels. Otherwise its width is 0 and its light is
    // off, but the view stays and can reappear when channelling resumes. Direction in the X scale
    // mirrors the picture.
    GetNode().LocalScale =
        channelling ? Engine::Vec2{ScaleX * static_cast<float>(Direction), ScaleY} : Engine::Vec2{0, 1};
    if (Engine::Node* light = LightFollower.Get()) {
        light->SetActive(channelling);
    }
}

// ---- the mouse trap ----

void MouseTrapGameObject::OnCreated() {
    SkillEffectGameObject::OnCreated();
    if (auto* animator = GetNode().Get<Engine::Animator>()) {
        SnapEnd =
            animator->On("SnapAnimationFinished", [this](std::optional<int>) { SnapAnimationFinished(); });
    }
}

void MouseTrapGameObject::OnFrame(const Engine::FrameTime& time) {
    SkillEffectGameObject::OnFrame(time);
    // A Battler on the effect means something has been caught. IsSnapping is not cleared again
    // here, so the trigger is set once, however many frames the catch lasts.
    if (!IsSnapping && SkillEffect && SkillEffect->Battler) {
        IsSnapping = true;
        if (auto* animator = GetNode().Get<Engine::Animator>()) {
            animator->SetTrigger("Snap");
        }
    }
}

void MouseTrapGameObject::SnapAnimationFinished() {
    // The effect may have died while the clip was playing; a dead trap deals no damage.
    if (SkillEffect && !SkillEffect->IsDead) {
        Simulation::Skills::EffectLogic::TrapSkillEffectLogic::DoDamage(*SkillEffect);
    }
}

// ---- the plague cloud ----

void PlagueGameObject::OnCreated() {
    SkillEffectGameObject::OnCreated();
    // The target starts at exactly InAirY because OnFrame compares it with that constant to see
    // which way the cloud may go.
    GetNode().LocalPosition.Y = InAirY;
    TargetPosition = GetNode().LocalPosition;
}

void PlagueGameObject::OnFrame(const Engine::FrameTime& time) {
    SkillEffectGameObject::OnFrame(time);
    if (!SkillEffect || SkillEffect->IsDead) {
        return;
    }
    // The target height is only ever one of the two constants, so exact comparison works. It also
    // serves as the state: a new transition starts only when the target disagrees with whether a
    // battler is held.
    float y = TargetPosition.Y;
    const bool onEnemy = static_cast<bool>(SkillEffect->Battler);
    if (y == InAirY && onEnemy) {
        TransitionTime = 0;
        y = OnGroundY;
    } else if (y == OnGroundY && !onEnemy) {
        TransitionTime = 0;
        y = InAirY;
    }
    Engine::Vec2 current = GetNode().LocalPosition;
    // The target X is the current X, so the blend changes height only and leaves sideways movement
    // to the base class.
    TargetPosition = {current.X, y};
    TransitionTime += time.Delta;
    const float t = Engine::Clamp01(TransitionTime);
    // Blends from the current height, not the starting one, so the cloud moves faster than
    // linearly and arrives within a second. Sinking from 1.0 to -1.7 in frames of 0.1, it reaches
    // 0.73 and then about 0.24.
    current = {Engine::Lerp(current.X, TargetPosition.X, t), Engine::Lerp(current.Y, TargetPosition.Y, t)};
    GetNode().LocalPosition = current;
    // The simulation gets the drawn height back, so both agree on where the cloud is.
    SkillEffect->Y = current.Y;
}

// ---- the plunder blast ----

Engine::Color PlunderFuseColor(int secondsLeft) {
    if (secondsLeft <= 0) {
        return {1, 0, 0, 1};
    }
    if (secondsLeft == 1) {
        return {1, 0.6F, 0.1F, 1};
    }
    if (secondsLeft == 2) {
        return {1, 0.92F, 0.016F, 1};
    }
    return {0, 1, 0, 1};
}

void PlunderGameObject::OnFirstFrame() {
    if (!TextObjectPrefab.empty()) {
        // The zero position is provisional; UpdateTimeText moves the text over the body on each
        // frame while the effect lives.
        TextObject = CreateUIFromPrefab<PlunderTextGameObject>(TextObjectPrefab, 0, 0);
        if (auto* text = TextObject.Get(); text != nullptr && text->Text != nullptr) {
            text->Text->GetNode().SetSiblingIndex(1);
        }
    }
}

void PlunderGameObject::OnFrame(const Engine::FrameTime& time) {
    SkillEffectGameObject::OnFrame(time);
    if (SkillEffect && !SkillEffect->IsDead) {
        UpdateTimeText();
    }
    // The countdown is positive only after a real blast, and it keeps the view alive beyond its
    // effect. With no countdown running, a missing or dead effect removes the view at once.
    if (ExplosionLightCountdown > 0) {
        if (Engine::Node* light = ExplosionLight.Get()) {
            FollowEffectLight(*light, GetNode(), Direction);
        }
        ExplosionLightCountdown -= time.Delta;
        if (ExplosionLightCountdown <= 0) {
            Die();
        }
    } else if (!SkillEffect || SkillEffect->IsDead) {
        GetNode().Destroy();
    }
}

void PlunderGameObject::UpdateTimeText() {
    PlunderTextGameObject* holder = TextObject.Get();
    Engine::Text* text = holder != nullptr ? holder->Text : nullptr;
    if (text == nullptr) {
        return;
    }
    // Cleared first, so that no old number stays once the time has run out.
    text->SetText("");
    if (!SkillEffect) {
        return;
    }
    if (SkillEffect->TimeToLive > 0) {
        // Halves round to the even number: 2.5 seconds show a yellow 2, and 0.5 shows a red 0.
        const int n = static_cast<int>(Extensions::RoundHalfEven(SkillEffect->TimeToLive));
        if (n >= 0) {
            text->SetText(std::to_string(n));
        }
        text->Tint = PlunderFuseColor(n);
    }
    const Engine::Vec2 viewport =
        Engine::Camera::MainMapping({1920, 1080}).WorldToViewport(GetNode().WorldPosition());
    // Turns the viewport share into units of a 1920 by 1080 canvas measured from its centre. A
    // body at (0.5, 0.5) puts the text at (0, 150).
    if (auto* rect = text->GetNode().Get<Engine::UiRect>()) {
        // The text sits 250 units above the body; its template anchors it 100 units low.
        rect->SetAnchoredPosition({viewport.X * 1920 - 960, viewport.Y * 1080 - 640 + 250});
    }
}

void PlunderGameObject::SkillEffect_Died(Simulation::SkillEffect& /*sender*/) {
    // Time run out means the blast happened: the light is lit and OnFrame ends the view after
    // ExplosionLightTime. Time left over means the effect was cancelled.
    if (SkillEffect && SkillEffect->TimeToLive <= 0) {
        ExplosionLightCountdown = ExplosionLightTime;
        ExplosionLight = MakeEffectLight(GetNode(), ExplosionLightPrefab);
        return;
    }
    // Cancelled before the blast: the body may serve other skills again.
    if (SkillEffect) {
        if (Simulation::Battler* body = SkillEffect->Battler.Get()) {
            body->IsBeingConsumed = false;
        }
    }
    GetNode().Destroy();
}

void PlunderGameObject::OnDestroyed() {
    SkillEffectGameObject::OnDestroyed();
    // The light and the text are nodes of their own, so they are cleared away here whichever way
    // the view ended.
    ReleaseEffectLight(ExplosionLight);
    if (auto* text = TextObject.Get()) {
        HideAndDestroy(text->GetNode());
    }
}

// ---- projectiles ----

void RangedAttackGameObject::SkillEffect_Died(Simulation::SkillEffect& /*sender*/) {
    VisualEffectGameObject* explosion = ExplosionName.empty() ? nullptr : SpawnVisualEffect(ExplosionName);
    if (explosion == nullptr) {
        Die();
        return;
    }
    ExplosionDied =
        explosion->Died.Connect([this](VisualEffectGameObject& sender) { Explosion_Died(sender); });
    GetNode().LocalScale = {0, 1};
}

void RangedAttackGameObject::Explosion_Died(VisualEffectGameObject& /*sender*/) {
    ExplosionDied.Disconnect();
    Die();
}

} // namespace Brindlemoor::GameObjects::CombatScene::SkillEffects
