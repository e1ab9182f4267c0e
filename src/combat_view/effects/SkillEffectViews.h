#pragma once
// The skill-effect views that draw more than a sprite at the effect's place: falling stars, the
// enemy bomb and its landing mark, the beam, the mouse trap, the plague cloud, the plunder blast and
// projectiles that end in an explosion.

#include "combat_view/effects/SkillEffectGameObject.h"

#include <string>

namespace Brindlemoor::Engine {
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene {
class VisualEffectGameObject;
}

namespace Brindlemoor::GameObjects::CombatScene::SkillEffects {

// One star of a shower: it stays at its own random point for the effect's whole life.
class StarShowerGameObject : public SkillEffectGameObject {
public:
    float OffsetX = 0;
    float OffsetY = 0;
    float BaseY = 0;
    int MyDirection = 1;
    Engine::SpriteRenderer* SpriteRenderer = nullptr;

    void AddEvents() override;
    void SetOffset();
    void UpdateCrazy();
    // Clip event: a star low enough falls in front of the fighters.
    void SetInFront();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    ScopedConnection InFrontEvent;
};

class EnemyBullseyeGameObject : public SkillEffectGameObject {
public:
    void PositionUpdater() override;
};

class EnemyBombGameObject : public SkillEffectGameObject {
public:
    std::string ExplosionName;
    std::string BullsEyePrefab;
    Engine::Handle<EnemyBullseyeGameObject> BullsEye;

    void AddEvents() override;
    void SkillEffect_Died(Simulation::SkillEffect& sender) override;
    void PositionUpdater() override;
    void Explosion_Died(VisualEffectGameObject& sender);

private:
    ScopedConnection ExplosionDied;
    float FrameSeconds = 0;

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

class MagicBeamGameObject : public SkillEffectGameObject {
public:
    float ScaleX = 1;
    float ScaleY = 1;

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

class MouseTrapGameObject : public SkillEffectGameObject {
public:
    bool IsSnapping = false;
    // Clip event at the end of the snap: the trap deals its damage and ends.
    void SnapAnimationFinished();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    ScopedConnection SnapEnd;
};

class PlagueGameObject : public SkillEffectGameObject {
public:
    static constexpr float OnGroundY = -1.7F;
    static constexpr float InAirY = 1.0F;
    float TransitionTime = 0;
    Engine::Vec2 TargetPosition;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

// The countdown number of a plunder blast, an interface text.
class PlunderTextGameObject : public BaseGameObject {
public:
    Engine::Text* Text = nullptr;
};

class PlunderGameObject : public SkillEffectGameObject {
public:
    std::string ExplosionLightPrefab;
    float ExplosionLightTime = 0.5F;
    // The name of the text template under "Prefabs/UI/".
    std::string TextObjectPrefab;
    float ExplosionLightCountdown = 0;
    Engine::Handle<Engine::Node> ExplosionLight;
    Engine::Handle<PlunderTextGameObject> TextObject;

    void SkillEffect_Died(Simulation::SkillEffect& sender) override;
    void UpdateTimeText();

protected:
    void OnFirstFrame() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;
};

class RangedAttackGameObject : public SkillEffectGameObject {
public:
    std::string ExplosionName;
    void SkillEffect_Died(Simulation::SkillEffect& sender) override;
    void Explosion_Died(VisualEffectGameObject& sender);

private:
    ScopedConnection ExplosionDied;
};

// The fuse colours of the plunder text by the whole seconds left.
Engine::Color PlunderFuseColor(int secondsLeft);

} // namespace Brindlemoor::GameObjects::CombatScene::SkillEffects
