#include "panels/pantheon/RecordScreens.h"

#include "engine/core/Node.h"

#include "panels/achievements/AchievementsScreen.h"
#include "panels/bestiary/BestiaryScreen.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/pantheon/DiaryScreen.h"
#include "panels/pantheon/PantheonScreen.h"
#include "panels/popups/AchievementPopup.h"
#include "panels/tutorial/TutorialPanel.h"
#include "shell/input/MenuPanel.h"
#include <algorithm>

namespace Brindlemoor::Panels {

void RegisterRecordScreens() {
    RegisterPhoneScreen(PhoneScreen::Bestiary, BuildBestiaryScreen);
    RegisterPhoneScreen(PhoneScreen::Pantheon, BuildPantheonScreen);
    RegisterPhoneScreen(PhoneScreen::Achievements, BuildAchievementsScreen);
    RegisterPhoneScreen(PhoneScreen::Diary, BuildDiaryScreen);
}

void BuildRecordOverlays(Engine::Node& canvas) {
    canvas.AddChild("AchievementUpdater").Add<GameObjects::AchievementUpdaterGameObject>();
    GameObjects::BuildTutorialPanel(canvas);
    // Last, so that it is drawn over the tutorial page it goes before.
    GameObjects::BuildAchievementPopup(canvas);
}

bool IsShownOnScreen(const Engine::Node& node) {
    if (!node.IsActive()) {
        return false;
    }
    for (const Engine::Node* up = &node; up != nullptr; up = up->Parent()) {
        if (up->LocalScale.X == 0 || up->LocalScale.Y == 0) {
            return false;
        }
    }
    return true;
}

void SetMenuItems(GameObjects::JoystickMenu::MenuPanelContainerGameObject& menu,
                  const std::vector<GameObjects::JoystickMenu::MenuPanelItemGameObject*>& items,
                  int columns) {
    menu.MenuObjects = items;
    const int count = static_cast<int>(items.size());
    const bool grid = columns > 1;
    menu.IsGridLayout = grid;
    menu.AreMenuItemsVertical = !grid;
    menu.GridColumns = std::max(1, columns);
    menu.GridRows = (count + menu.GridColumns - 1) / menu.GridColumns;
    for (int i = 0; i < count; ++i) {
        auto& item = *items[static_cast<std::size_t>(i)];
        item.Index = i;
        if (!grid) {
            continue;
        }
        const int column = i % columns;
        item.NoPreviousItem = column == 0;
        item.NoNextItem = column == columns - 1 || i == count - 1;
        item.JumpUp = i - columns >= 0 ? -columns : 0;
        item.JumpDown = i + columns < count ? columns : 0;
    }
    if (menu.SelectedIndex >= count) {
        menu.SelectedIndex = 0;
    }
}

} // namespace Brindlemoor::Panels
