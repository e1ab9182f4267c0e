#pragma once
// The rising base of the fight's floating texts.

#include "shell/objects/BaseGameObject.h"

namespace Brindlemoor::GameObjects::CombatScene {

// An interface element that rises and then removes itself; the world's pause holds it still.
class FloatingGameObject : public BaseGameObject {
public:
    float TimeToLive = 1;
    // Interface units a second.
    float MoveSpeed = 60;
    int SiblingIndex = -1;
    // The random sideways shift drawn at creation, in world units, added where the text is placed.
    float Shift = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame(const Engine::FrameTime& time) override;
    // Draws the shift from the game's random source.
    void DrawShift();
};

// The text a quest-item view may carry; no request makes one.
class QuestItemFoundGameObject : public FloatingGameObject {};

} // namespace Brindlemoor::GameObjects::CombatScene
