#pragma once
// A short animation played once at a combat view (an explosion, a glow, a puff of smoke): it follows
// its anchor, removes itself when its clip ends, and tells its listeners when it is gone.

#include "combat_view/CombatView.h"
#include "support/Events.h"

#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

class VisualEffectGameObject : public BaseCombatGameObject {
public:
    // An offset from the anchor when IsRelative, else a place in the world.
    float X = 0;
    float Y = 0;
    bool IsRelative = false;
    // Templates of the light and the particles that come with the effect; empty: none.
    std::string LightFollowerPrefab;
    std::string ParticleSystemPrefab;

    Engine::Handle<BaseCombatGameObject> RelativeTo;
    Engine::Handle<Engine::Node> LightFollower;
    Engine::Handle<Engine::Node> ParticleSystem;

    // Raised once, when the effect's object is destroyed for whatever reason.
    Event<VisualEffectGameObject&> Died;

    void SetPosition(BaseCombatGameObject* relativeTo);
    // The clip's last frame.
    void AnimationFinished();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

private:
    void ReleaseCompanions();
    ScopedConnection ClipEnd;
    bool DiedRaised = false;
};

} // namespace Brindlemoor::GameObjects::CombatScene
