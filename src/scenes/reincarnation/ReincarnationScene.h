#pragma once
// The end of a life: the scene closes the life, reincarnates the hero and saves as soon as it opens,
// then shows the epitaph of the life that ended. Continuing leads to the choice of the next life's
// challenges.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"

#include <chrono>
#include <memory>

namespace Brindlemoor::Engine {
class Button;
class Scene;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class GameWorld;
class Hero;
class ReincarnationRecord;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::ReincarnationScene {

// What the life just ended leads to: the rodent's reincarnation count after this death and the
// lasting bonus at the level its points reach, converted as reincarnating does.
struct Epitaph {
    double EndTimes = 0;
    double EndBonus = 0;
    double EndLevel = 0;
};
Epitaph PredictEpitaph(const Simulation::Hero& hero);

class ScreenLayoutGameObject : public BaseGameObject, public ITranslatedText {
public:
    using Clock = std::chrono::system_clock;

    Engine::Text* NameText = nullptr;
    Engine::Text* LatinText = nullptr;
    Engine::Text* ClassText = nullptr;
    Engine::Text* ReincarnationText = nullptr;
    Engine::Text* BonusText = nullptr;
    Engine::Text* DateText = nullptr;
    Engine::Text* LevelText = nullptr;
    Engine::Text* BonesText = nullptr;
    Engine::Text* EnemiesText = nullptr;
    Engine::Text* BossesText = nullptr;
    Engine::Text* OrbsText = nullptr;
    Engine::Text* QuestsText = nullptr;
    Engine::Text* DmgDoneText = nullptr;
    Engine::Text* CritDmgDoneText = nullptr;
    Engine::Text* DmgReceivedText = nullptr;

    double EndTimes = 0;
    double EndBonus = 0;
    int SecondsAlive = 0;
    Clock::time_point Died;
    std::shared_ptr<Simulation::ReincarnationRecord> ReincarnationRecord;
    // The rodent whose life ended (the hero has none chosen once reincarnated).
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;

    void DoTranslation() override;

protected:
    void OnCreated() override;
};

class ContinueButtonGameObject : public BaseGameObject {
public:
    Engine::Button* Button = nullptr;
    void OnClick();
};

void BuildReincarnationScene(Engine::Scene& scene);

} // namespace Brindlemoor::GameObjects::ReincarnationScene

namespace Brindlemoor::Scenes {
void RegisterReincarnationScene();
}
