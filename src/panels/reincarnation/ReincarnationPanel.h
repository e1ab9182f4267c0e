#pragma once
// The reincarnation page of the phone: for each rodent type what its lasting reincarnation bonus is
// worth now and, for the hero's own type, how much the orbs of this life would add to it at the end of
// the life. A locked type stands as a black figure without numbers. Choosing an unlocked type tells what
// its bonus does and how many more orbs its next reincarnation level needs.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"

namespace Brindlemoor::Engine {
class Puppet;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene::ReincarnationPanel {

// Where the levels that a rodent type's points pay for end: the first level they cannot pay for,
// what it requires, and the points left over after the levels paid.
struct LevelSimulation {
    double NextLevel = 0;
    double Required = 0;
    double PointsLeft = 0;
};
// Spends `points` on levels above `level`, one after another, while they pay for the next one. The
// points are not taken from anyone; this only reads the curve.
[[nodiscard]] LevelSimulation SimulateLevels(Simulation::RodentType rodentType, double level, double points);

class ReincarnationDetailsPanelGameObject;

// One rodent type's button: a click on an unlocked type shows it in the details panel.
class ReincarnationPanelGameObject : public BaseGameObject {
public:
    ReincarnationDetailsPanelGameObject* ReincarnationDetailsPanel = nullptr;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;

    void OnClick();
};

// The rodent type's figure, black while the type is locked in this save game.
class HeroImageGameObject : public HeroEventGameObject {
public:
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    // The figure; by default the one on or below this object's node.
    Engine::Puppet* Image = nullptr;

    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    void OnCreated() override;
};

// The type's bonus now, or with IsDifference what this life's orbs would add to it.
class ReincarnationBonusTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    bool IsDifference = false;
    // Where the text goes; by default the text on this object's node.
    Engine::Text* Text = nullptr;

    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

// How many more orbs the selected type's next reincarnation level needs, counting all of the hero's
// orbs towards it whatever the hero's own type is.
class ConsumeOrbsTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    bool RodentTypeSelected = false;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    Engine::Text* Text = nullptr;

    void SetRodentType(Simulation::RodentType rodentType);
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class ReincarnationDetailsPanelGameObject : public BaseGameObject, public ITranslatedText {
public:
    ConsumeOrbsTextGameObject* ConsumeText = nullptr;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    bool RodentTypeSelected = false;
    Engine::Text* TextObject = nullptr;
    // Names the chosen type over its description, when the screen gives a place for it.
    Engine::Text* TitleText = nullptr;

    void SetRodentType(Simulation::RodentType rodentType);
    void SetRodentType(int index);
    void DoTranslation() override;

protected:
    void OnCreated() override;
};

} // namespace Brindlemoor::GameObjects::CombatScene::ReincarnationPanel
