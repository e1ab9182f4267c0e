#pragma once
// The rodent king's story, to read again: one chapter for every ten vices overcome, paged with a
// previous and a next button that show only where there is a page to turn to.

#include "shell/objects/BaseGameObject.h"

#include <string>

namespace Brindlemoor::Engine {
class Button;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene::RodentKingStoryPanel {

class RodentKingStoryPanelGameObject : public BaseGameObject {
public:
    Engine::Text* StoryText = nullptr;
    Engine::Button* PrevButton = nullptr;
    Engine::Button* NextButton = nullptr;
    int CurrentPage = 0;
    int TotalPages = 1;
    // Shows "page of pages", when the screen gives a place for it.
    Engine::Text* PageNumberText = nullptr;

    void ChangePage(int direction);
    void ShowPage(int pageNumber);
    // The chapters the save game has reached: one, and one more for every ten vices overcome.
    [[nodiscard]] static int PagesReached();
    // A chapter's paragraphs, each followed by an empty line.
    [[nodiscard]] static std::string ChapterText(int pageNumber);

protected:
    void OnCreated() override;
    void OnEnabled() override;
};

} // namespace Brindlemoor::GameObjects::CombatScene::RodentKingStoryPanel
