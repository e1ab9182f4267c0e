#pragma once
// The pantheon screen of the phone: the hero's finished lives in the order they ended, a page at a
// time, each named by its rodent's title and its number among the lives of that rodent. Choosing a
// life shows its face, the vices it carried and its statistics.

#include "engine/core/Math.h"
#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class ReincarnationRecord;
class GameWorld;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects {
class FacePanelGameObject;
}

namespace Brindlemoor::GameObjects::CombatScene::PantheonPanel {

class PantheonPanelGameObject;

// The finished lives of the world, ordered by the end of the life.
[[nodiscard]] std::vector<std::shared_ptr<Simulation::ReincarnationRecord>>
FinishedLives(const Simulation::GameWorld& world);
// "Capybara #2".
[[nodiscard]] std::string LifeTitle(const Simulation::ReincarnationRecord& record);
// The nine statistic lines of a life.
[[nodiscard]] std::string LifeStatistics(const Simulation::ReincarnationRecord& record);
// One line a vice the life carried; empty without vices.
[[nodiscard]] std::string LifeVices(const Simulation::ReincarnationRecord& record);

class HeroRecordPanelGameObject : public BaseGameObject {
public:
    static const std::array<Engine::Color, 6> BorderColors;

    Engine::Image* Border = nullptr;
    Engine::Image* InnerPanel = nullptr;
    Engine::UiRect* RectTransform = nullptr;
    Engine::Text* Text = nullptr;
    PantheonPanelGameObject* Panel = nullptr;
    std::shared_ptr<Simulation::ReincarnationRecord> Record;

    void SetRecord(PantheonPanelGameObject* panel, std::shared_ptr<Simulation::ReincarnationRecord> record);
    void OnClick();
};

class PantheonDetailsPanelGameObject : public BaseGameObject {
public:
    GameObjects::FacePanelGameObject* FacePanel = nullptr;
    Engine::Text* VicesText = nullptr;
    Engine::Text* StatsText = nullptr;
    Engine::Text* HeaderText = nullptr;
    Engine::UiRect* Content = nullptr;
    Engine::Image* Border = nullptr;
    Engine::Image* Inner = nullptr;

    void SetRecord(const std::shared_ptr<Simulation::ReincarnationRecord>& record);
};

class PantheonPanelGameObject : public BaseGameObject {
public:
    static constexpr float RowStep = 112;

    PantheonDetailsPanelGameObject* DetailsPanel = nullptr;
    Engine::UiRect* RecordList = nullptr;
    Engine::Text* PageText = nullptr;
    // Shown instead of the details: how lives come here, or to choose one.
    Engine::Text* HintText = nullptr;
    Event<> PageShown;

    std::shared_ptr<Simulation::ReincarnationRecord> Record;
    std::vector<HeroRecordPanelGameObject*> HeroRecordPanels;
    int CurrentPage = 0;
    int TotalPages = 1;
    int PageSize = 0;

    void MakeList();
    void ShowPage(int pageNumber);
    void ChangePage(int direction);
    void SetRecord(std::shared_ptr<Simulation::ReincarnationRecord> record);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void Shown();
    std::vector<std::shared_ptr<Simulation::ReincarnationRecord>> Lives;
    bool WasShown = false;
};

} // namespace Brindlemoor::GameObjects::CombatScene::PantheonPanel

namespace Brindlemoor::Panels {
// Fills a phone screen with the pantheon.
void BuildPantheonScreen(Engine::Node& screen);
} // namespace Brindlemoor::Panels
