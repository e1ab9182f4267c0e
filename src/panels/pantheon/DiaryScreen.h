#pragma once
// The diary screen of the phone: a reader of several pages, one shown at a time and chosen by the
// buttons above them: the running life's deeds so far, and the notes of the tutorial pages read.

#include "shell/objects/BaseGameObject.h"

#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene::DiaryPanel {

class DiaryScreenGameObject : public BaseGameObject {
public:
    // The root of each page.
    std::vector<Engine::Image*> Panels;
    // The texts redrawn whenever the diary comes into view.
    Engine::Text* LifeHeaderText = nullptr;
    Engine::Text* LifeText = nullptr;
    Engine::Text* NotesText = nullptr;
    Engine::UiRect* NotesContent = nullptr;

    void ShowPanel(int index);
    void Redraw();

protected:
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    bool WasShown = false;
};

} // namespace Brindlemoor::GameObjects::CombatScene::DiaryPanel

namespace Brindlemoor::Panels {
// Fills a phone screen with the diary.
void BuildDiaryScreen(Engine::Node& screen);
} // namespace Brindlemoor::Panels
