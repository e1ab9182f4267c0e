#pragma once
// The scenes that tell the story between the playing ones: the first story after a new game is named,
// the rodent king's introduction before a life with challenges, the end of the game once every vice
// is overcome.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/Effects.h"
#include "simulation/Types.h"

#include <array>

namespace Brindlemoor::Engine {
class Animator;
class Button;
class Node;
class Scene;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {

class FirstStoryTextsGameObject : public AppearingTextGameObject {
public:
    Engine::Button* ContinueButton = nullptr;
    Simulation::TranslationEntry DecideTranslationEntry() override;

protected:
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

// Chooses its entry by tens of overcome vices: 0 to 9 show entry 0, 10 to 19 entry 1, and so on.
class KingRodentIntroTextsGamObject : public AppearingTextGameObject {
public:
    Simulation::TranslationEntry DecideTranslationEntry() override;
    static int EntryForOvercomeVices(std::size_t overcome) { return static_cast<int>(overcome / 10); }

protected:
    void OnEnabled() override;
};

class EndGameTextsGameObject : public AppearingTextGameObject {
public:
    Simulation::TranslationEntry DecideTranslationEntry() override;
};

// Shows the hero's own rodent at the end of the game, while the end theme plays.
class EndGameRodentSelectGameObject : public BaseGameObject {
public:
    EnumArray<Simulation::RodentType, Engine::Node*> RodentTypes{};

protected:
    void OnCreated() override;
};

// The entry of a story record, or an empty one when the tables lack it.
Simulation::TranslationEntry StoryEntry(std::string_view key, int entry);

void BuildFirstStoryScene(Engine::Scene& scene);
void BuildKingRodentIntroScene(Engine::Scene& scene);
void BuildNoMoreVicesScene(Engine::Scene& scene);

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Scenes {
// "FirstStoryScene", "KingRodentIntroScene" and "NoMoreVicesScene".
void RegisterStoryScenes();
} // namespace Brindlemoor::Scenes
