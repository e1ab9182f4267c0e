#pragma once
// The skills screen: the rodent's six skills as buttons, and for the one picked its name, level, mana
// cost, what it does with today's numbers filled in, and the uses its next level still needs. A skill
// not yet learned says at which hero level it comes. Skills are named by their index 0 to 5 within
// the hero's rodent type.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"

#include <string>

namespace Brindlemoor::Engine {
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene::SkillPanel {

class SkillDetailsPanelGameObject;

class SkillButtonGameObject : public BaseGameObject {
public:
    int Index = 0;
    SkillDetailsPanelGameObject* SkillDetailsPanel = nullptr;
    // The icon; greyed while the skill is not learned.
    Engine::Image* Icon = nullptr;

protected:
    void OnCreated() override;
    void OnEnabled() override;
};

class SkillNameTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    int Index = 0;
    void DoTranslation() override;

protected:
    void OnEnabled() override { DoTranslation(); }
};

class SkillMoreTimesTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    int Index = 0;
    void DoTranslation() override;

protected:
    void OnEnabled() override { DoTranslation(); }
};

// The texts that follow the skill's level.
class SkillLevelTextBase : public HeroEventGameObject, public ITranslatedText {
public:
    int Index = 0;
    void AddEvents(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class SkillLevelTextGameObject : public SkillLevelTextBase {
public:
    void DoUpdate(Simulation::Hero& hero) override;
};

class SkillManaCostTextGameObject : public SkillLevelTextBase {
public:
    void DoUpdate(Simulation::Hero& hero) override;
};

class SkillDescriptionTextGameObject : public SkillLevelTextBase {
public:
    void DoUpdate(Simulation::Hero& hero) override;
};

class SkillUseTimesTextGameObject : public HeroEventGameObject {
public:
    int Index = 0;
    void SetIndex(int index);
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
};

class SkillDetailsPanelGameObject : public BaseGameObject {
public:
    SkillNameTextGameObject* NameText = nullptr;
    SkillLevelTextGameObject* LevelText = nullptr;
    SkillDescriptionTextGameObject* DescriptionText = nullptr;
    SkillMoreTimesTextGameObject* MoreTimesText = nullptr;
    SkillUseTimesTextGameObject* UseTimeText = nullptr;
    SkillManaCostTextGameObject* ManaCostText = nullptr;
    // What holds the two use texts, shown and hidden with them.
    Engine::Node* UsesPanel = nullptr;
    int Index = 0;

    void SetSkill(int index);

protected:
    void OnEnabled() override { SetSkill(0); }
};

// The description of a skill at the hero's present numbers: the skill-stats text with its
// placeholders filled, or the hero level that teaches it.
[[nodiscard]] std::string SkillDescription(const Simulation::Hero& hero, int index);

} // namespace Brindlemoor::GameObjects::CombatScene::SkillPanel
