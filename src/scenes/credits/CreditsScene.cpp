/*
 * Moves the credits' text and the walking figure, and steers the hero of the demonstration world
 * if there is one. The faker turns that hero round at the ends of the maze, and the walker turns
 * the hero's place into a place on the screen. They share nothing but the current world, so
 * without a quest or a hero the faker does nothing and the walker paces by itself.
 */
#include "scenes/credits/CreditsScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::GameObjects {
namespace {

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

} // namespace

void ScrollingTextGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (Text == nullptr) {
        Text = GetNode().Get<Engine::Text>();
    }
    if (Rect == nullptr) {
        Rect = GetNode().Get<Engine::UiRect>();
    }
}

void ScrollingTextGameObject::OnFrame(const Engine::FrameTime& time) {
    if (Text == nullptr || Rect == nullptr) {
        return;
    }
    Engine::Vec2 position = Rect->AnchoredPosition();
    // Starts over from the bottom once the text has risen 500 beyond its own height: a text 1500
    // high restarts after passing 2000. The height is asked for each frame, so a changed text
    // needs no other care.
    if (position.Y > Text->PreferredHeight() + 500) {
        position.Y = 0;
    }
    position.Y += time.Delta * Speed;
    Rect->SetAnchoredPosition(position);
}

void GameFakerGameObject::OnDestroyed() {
    // Left standing, the demonstration would turn every later save of the player's game away.
    Managers::GameWorldManager::Instance().DropUnsavedWorld();
}

void GameFakerGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    auto* world = CurrentWorld();
    auto* quest = world != nullptr ? world->CurrentQuest() : nullptr;
    if (quest == nullptr || !world->Hero) {
        return;
    }
    auto& hero = *world->Hero;
    hero.SetState(Simulation::CharacterState::Walking);
    // The direction is tested along with the distance, otherwise a hero still within 1 of the end
    // would turn again on every frame.
    if (hero.WalkingDirection == 1 && hero.TransformedDistanceTo(quest->MaxMazePosition) < 1) {
        hero.SetWalkingDirection(-1);
    } else if (hero.WalkingDirection == -1 && hero.TransformedDistanceTo(quest->MinMazePosition) < 1) {
        hero.SetWalkingDirection(1);
    }
}

void CreditsWalkerGameObject::OnFrame(const Engine::FrameTime& time) {
    auto* world = CurrentWorld();
    auto* quest = world != nullptr ? world->CurrentQuest() : nullptr;
    auto* rect = Figure != nullptr ? Figure->Get<Engine::UiRect>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    float x = rect->AnchoredPosition().X;
    bool walking = true;
    if (quest != nullptr && world->Hero) {
        // The hero of a demonstration world crosses the screen as it crosses its corridor.
        const auto& hero = *world->Hero;
        // At least 1, so that a corridor without length cannot divide by zero. From -10 to 30, a
        // hero at 0 gives t = 0.25, a quarter of the way from Left to Right.
        const float span = std::max(quest->MaxMazePosition - quest->MinMazePosition, 1.0F);
        const float t = std::clamp((hero.TransformedPosition - quest->MinMazePosition) / span, 0.0F, 1.0F);
        x = Left + (Right - Left) * t;
        Direction = hero.WalkingDirection < 0 ? -1.0F : 1.0F;
        walking = hero.State == Simulation::CharacterState::Walking;
    } else {
        // Without one, the figure walks the path to and fro by itself.
        x += Direction * Speed * time.Delta;
        // Clamped to the edge before turning, so a long frame cannot leave the figure outside the
        // path.
        if (x > Right) {
            x = Right;
            Direction = -1;
        } else if (x < Left) {
            x = Left;
            Direction = 1;
        }
    }
    MoveUIElementToScreenPosition(*rect, x, rect->AnchoredPosition().Y);
    // Taking the absolute value first keeps the figure's size and lets Direction alone decide
    // which way it faces; multiplying the signed scale would flip it every frame while walking
    // left.
    Figure->LocalScale.X = std::abs(Figure->LocalScale.X) * Direction;
    if (Animator != nullptr) {
        Animator->SetBool("IsWalking", walking);
        Animator->SetBool("IsIdle", !walking);
    }
}

} // namespace Brindlemoor::GameObjects
