#pragma once
// One of the fight's six skill buttons: the skill's icon, a cooldown overlay that empties as the
// skill becomes ready, an outline while its effect lasts, and its level as a number that swells when
// the level changes. It hides while the hero lacks the skill and is pressable only while it can be
// used; a press starts the skill, ends a running channel or stops a running shield charge.

#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"

#include <functional>

namespace Brindlemoor::Engine {
class Button;
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene {

class SkillButtonGameObject : public HeroEventGameObject {
public:
    // Starts a skill through the hero view: skill, slot, and the corridor place of a placed skill.
    using SkillStarter = std::function<void(Simulation::SkillType, int, double, double)>;

    int Index = 0;
    Engine::Image* CooldownImage = nullptr;
    Engine::Image* ActiveOutline = nullptr;
    Engine::Color OutlineColor{0.95F, 0.8F, 0.47F, 1};
    double TextGrowSpeed = 240;
    double MaxTextSize = 60;
    double MinTextSize = 40;
    Engine::Text* LevelText = nullptr;
    // The input action that presses the button (the actions of Skill0 to Skill5).
    int InputAction = 3;

    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    Simulation::SkillType SkillType = Simulation::SkillType::DoubleStrike;
    double CurrentSkillLevel = 0;
    double TextGrowDirection = 0;
    double SkillX = 0;
    double SkillY = 0;
    // The scene's hero view, wired by the scene.
    SkillStarter HeroGameObject;

    void DoSkill();
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    Engine::Button* OwnButton() const;
    bool Ready = false;
};

} // namespace Brindlemoor::GameObjects::CombatScene
