#pragma once
// The view of one lasting skill effect: a sprite at the effect's corridor place, turned, lit, and
// gone when the effect dies. The simulation owns the effect and moves it; the view only follows.
// Templates of effects that need no drawing of their own carry this class itself.

#include "combat_view/CombatView.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Events.h"

#include <memory>
#include <string>

namespace Brindlemoor::Simulation {
class SkillEffect;
}

namespace Brindlemoor::GameObjects::CombatScene::SkillEffects {

class SkillEffectGameObject : public BaseCombatGameObject {
public:
    // Turns with the hero's walking direction every frame.
    bool DirectionChangesWithHero = false;
    // The template of a light that goes with the view; empty: none.
    std::string LightFollowerPrefab;

    std::shared_ptr<Simulation::SkillEffect> SkillEffect;
    Engine::Handle<Engine::Node> LightFollower;

    // The next offset added to a new view's sorting order, 0 to 9, shared by every view.
    static int RotatingOrder;

    virtual void SetSkillEffect(std::shared_ptr<Simulation::SkillEffect> skillEffect);
    virtual void AddEvents();
    virtual void RemoveEvents();
    virtual void SkillEffect_Died(Simulation::SkillEffect& sender);
    virtual void PositionUpdater();
    void UpdatePosition();
    // Hides the view and destroys it.
    void Die();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

    [[nodiscard]] Simulation::Hero* CurrentHero() const;
    [[nodiscard]] Engine::SpriteRenderer* Sprite() const { return GetNode().Get<Engine::SpriteRenderer>(); }
    static void HideAndDestroy(Engine::Node& node);

    ScopedConnection EffectDied;
};

} // namespace Brindlemoor::GameObjects::CombatScene::SkillEffects
