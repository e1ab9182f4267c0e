#pragma once
// The bestiary screen of the phone: every enemy kind of the roster by translated name. Kinds the save
// game has met show their name and open to their face, defeats and facts; the facts unlock one line
// per 25 defeats, and a closing line says how many more defeats unlock the next one.

#include "engine/core/Math.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"

#include <array>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
struct EnemyAvailability;
}

namespace Brindlemoor::GameObjects::CombatScene::BeastiaryPanel {

class BeastiaryPanelGameObject;

// The frame colours of a kind: ordinary kinds, then super bosses.
[[nodiscard]] Engine::Color BorderColorFor(const Simulation::EnemyAvailability& kind);
// The inner colour under a frame: its darker form, opaque.
[[nodiscard]] Engine::Color InnerColorFor(Engine::Color border);

class EnemyNameRecordGameObject : public BaseGameObject {
public:
    static const std::array<Engine::Color, 2> BorderColors;

    Engine::Image* Border = nullptr;
    Engine::Image* InnerPanel = nullptr;
    Engine::Text* Text = nullptr;
    BeastiaryPanelGameObject* Panel = nullptr;
    const Simulation::EnemyAvailability* EnemyAvailability = nullptr;
    // The kind has been met: its row names it and opens it.
    bool ShowText = false;

    void SetEnemyAvailability(BeastiaryPanelGameObject* panel,
                              const Simulation::EnemyAvailability* enemyAvailability, bool showText);
    void OnClick();
};

class BeastiaryDetailsPanelGameObject : public BaseGameObject, public ITranslatedText {
public:
    static constexpr double DEFEAT_SCALE = 25;

    Engine::UiRect* Content = nullptr;
    Engine::Image* Border = nullptr;
    Engine::Image* Inner = nullptr;
    Engine::Image* FaceImage = nullptr;
    Engine::Text* HeaderText = nullptr;
    Engine::Text* CategroyText = nullptr;
    Engine::Text* CategroyDetailsText = nullptr;
    Engine::Text* AbilityText = nullptr;
    Engine::Text* AbilityDetailsText = nullptr;
    Engine::Text* FoundInText = nullptr;
    Engine::Text* ClimatesText = nullptr;
    Engine::Text* SpecialsText = nullptr;
    Engine::Text* DefeatedCountText = nullptr;
    Engine::Text* RequiredCountText = nullptr;

    const Simulation::EnemyAvailability* EnemyAvailability = nullptr;
    int CurrentDetailIndex = 0;
    double MaxDetailIndex = 0;
    bool IsCompleted = false;

    void SetEnemyAvailability(const Simulation::EnemyAvailability* enemyAvailability);
    void DoTranslation() override;
    // The gate of one line: the text while enough enemies of the kind were defeated, else "???".
    std::string GetTextValue(const std::string& text);

protected:
    void OnEnabled() override;
};

class BeastiaryPanelGameObject : public BaseGameObject {
public:
    BeastiaryDetailsPanelGameObject* DetailsPanel = nullptr;
    Engine::UiRect* RecordList = nullptr;
    // Shown instead of the details: how to fill the bestiary, or to choose a kind.
    Engine::Text* HintText = nullptr;
    const Simulation::EnemyAvailability* CurrentEnemyAvailability = nullptr;
    std::vector<EnemyNameRecordGameObject*> EnemyNameRecordPanels;
    // A row chosen by the controller scrolls into view.
    Connections MenuScroll;

    void MakeList();
    void ShowRecords();
    void SetEnemyAvailability(const Simulation::EnemyAvailability* enemyAvailability);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void Shown();
    bool WasShown = false;
};

} // namespace Brindlemoor::GameObjects::CombatScene::BeastiaryPanel

namespace Brindlemoor::Panels {
// Fills a phone screen with the bestiary.
void BuildBestiaryScreen(Engine::Node& screen);
} // namespace Brindlemoor::Panels
