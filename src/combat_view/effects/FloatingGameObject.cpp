/*
 * Lifts an interface element by MoveSpeed each second until TimeToLive is used up, then hides and
 * destroys its node; both the rise and the countdown stop while the world is paused.
 */
#include "combat_view/effects/FloatingGameObject.h"

#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

bool IsWorldPaused() {
    auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world && world->IsPaused;
}

} // namespace

// ---- the rising base ----

void FloatingGameObject::OnFirstFrame() {
    // The default of -1 leaves the node where it already stands among its siblings.
    if (SiblingIndex >= 0) {
        GetNode().SetSiblingIndex(SiblingIndex);
    }
}

void FloatingGameObject::OnFrame(const Engine::FrameTime& time) {
    if (IsWorldPaused()) {
        return;
    }
    // The frame that uses up the time still moves the element; the next unpaused one removes it.
    if (TimeToLive > 0) {
        TimeToLive -= time.Delta;
        if (auto* rect = GetNode().Get<Engine::UiRect>()) {
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Engine::Vec2{0, time.Delta * MoveSpeed});
        }
    } else {
        GetNode().SetActive(false);
        GetNode().Destroy();
    }
}

void FloatingGameObject::DrawShift() {
    Shift = static_cast<float>(Extensions::NextDouble(Extensions::Rnd(), -0.2, 0.2));
}

} // namespace Brindlemoor::GameObjects::CombatScene
