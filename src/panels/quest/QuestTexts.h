#pragma once
// A quest in words: what it asks for (optionally with the progress so far) and what it pays. The two
// components show the hero's current quest when they are enabled, or a quest they are given.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"

#include <memory>
#include <string>

namespace Brindlemoor::Engine {
class Text;
}

namespace Brindlemoor::Simulation {
class Quest;
class TranslationContainer;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects {

// The objectives, one paragraph each; with showProgress each is followed by its progress line, green
// once met and red before.
std::string QuestObjectiveText(const Simulation::Quest& quest, bool showProgress,
                               const Simulation::TranslationContainer& texts);
// The rewards, one line each. heroArmyRank names the rank an army-rank reward leads to (the next one).
std::string QuestRewardText(const Simulation::Quest& quest, int heroArmyRank,
                            const Simulation::TranslationContainer& texts);

class QuestObjectiveTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    bool IsProgress = false;
    std::shared_ptr<Simulation::Quest> Quest;
    // Where the text goes; by default the text on this object's node.
    Engine::Text* Text = nullptr;

    void SetQuest(std::shared_ptr<Simulation::Quest> quest);
    void DoTranslation() override;

protected:
    void OnEnabled() override;
};

class QuestRewardTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    std::shared_ptr<Simulation::Quest> Quest;
    Engine::Text* Text = nullptr;

    void SetQuest(std::shared_ptr<Simulation::Quest> quest);
    void DoTranslation() override;

protected:
    void OnEnabled() override;
};

} // namespace Brindlemoor::GameObjects
