#pragma once
// The credits: the names scroll up over the sky while the hero walks up and down its corridor below.

#include "shell/objects/BaseGameObject.h"

namespace Brindlemoor::Engine {
class Animator;
class Node;
class Scene;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {

// The credits' text, scrolling up forever.
class ScrollingTextGameObject : public BaseGameObject {
public:
    Engine::Text* Text = nullptr;
    Engine::UiRect* Rect = nullptr;
    static constexpr float Speed = 75;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

// Keeps the hero walking up and down its quest's corridor, as a backdrop for the credits. The
// demonstration world it walks in ends with the credits: the player's own game comes back.
class GameFakerGameObject : public BaseGameObject {
protected:
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;
};

// Shows the walking hero of the credits: the figure crosses the screen as the hero crosses its
// corridor, facing the way it walks; without a quest under way it walks to and fro by itself.
class CreditsWalkerGameObject : public BaseGameObject {
public:
    Engine::Node* Figure = nullptr;
    Engine::Animator* Animator = nullptr;
    float Left = -760;
    float Right = 760;
    // Canvas units a second, and which way the figure faces.
    float Speed = 160;
    float Direction = 1;

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

void BuildCreditsScene(Engine::Scene& scene);

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Scenes {
void RegisterCreditsScene();
}
