#pragma once
// The small sprite of something the hero picks up, carried by the hero's pick-up clip: at each marked
// frame it jumps to a place taken from its rodent type's table, by kind of item and frame.

#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"
#include "support/EnumInfo.h"
#include "support/Events.h"

#include <array>

namespace Brindlemoor::GameObjects::CombatScene {

class PickUpObjectGameObject : public BaseGameObject {
public:
    static constexpr int ItemKinds = 8;
    static constexpr int Frames = 6;
    // Offsets from the base position in world units, for a hero facing +1: [item][frame].
    using FrameTable = std::array<std::array<Engine::Vec2, Frames>, ItemKinds>;

    // Item kinds: 0 to 5 a crafting material by its value, 6 an orb or a quest item, 7 a gem or a rune.
    static constexpr int OrbOrQuestItem = 6;
    static constexpr int GemOrRune = 7;

    static const FrameTable MouseFrames;
    static const FrameTable CapybaraFrames;
    static const FrameTable PorcupineFrames;
    static const FrameTable BeaverFrames;
    static const FrameTable RatFrames;
    static const FrameTable WeaselFrames;
    static const EnumArray<Simulation::RodentType, const FrameTable*> AnimationFrames;

    Engine::Vec2 BasePosition;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    int ItemIndex = 0;

    // Binds the sprite; until then it does nothing (a quest item's template also serves its standing view).
    void SetRodentAndItem(Simulation::RodentType rodentType, int itemIndex);
    [[nodiscard]] bool IsBound() const { return Bound; }
    // Frames 0 to 5 of the hero's clip; others, and an unbound sprite, are ignored.
    void DoFrame(int frame);
    void Finished();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Listen();
    bool Bound = false;
    ScopedConnection HeroState;
};

} // namespace Brindlemoor::GameObjects::CombatScene
