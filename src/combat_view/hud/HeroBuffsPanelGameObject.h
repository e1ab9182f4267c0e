#pragma once
// The buffs panel: one icon for each of the hero's buffs in force, with a bar that runs down as the
// buff wears off (or, for a summoned ally, as the ally loses health).

#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"
#include "support/Events.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Image;
struct SpriteSheet;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene {

class HeroBuffIconGameObject : public BaseGameObject {
public:
    Engine::Image* ProgressBar = nullptr;
    Simulation::SkillType SkillType = Simulation::SkillType::DoubleStrike;
    // The bar's full value; 0 when unknown, and then the bar is hidden.
    double MaxValue = 0;
};

class HeroBuffsPanelGameObject : public BaseGameObject {
public:
    std::string Prefab = "Prefabs/UI/HeroBuffIcon";
    std::shared_ptr<const Engine::SpriteSheet> SkillSprites;
    std::vector<Engine::Handle<HeroBuffIconGameObject>> BuffIcons;

    void AddIcon(Simulation::SkillType skill);
    void RemoveIcon(Simulation::SkillType skill);
    void Layout();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

private:
    HeroBuffIconGameObject* Find(Simulation::SkillType skill);
    Connections Subscriptions;
};

} // namespace Brindlemoor::GameObjects::CombatScene
