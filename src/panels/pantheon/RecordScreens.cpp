/*
 * Hands the phone one builder function for each of the four record screens and puts the record
 * overlays on a scene's canvas. It also holds two helpers for such screens. One tests visibility
 * by walking up the node tree, the other ties a menu item's selection to a list's scroll position.
 */
#include "panels/pantheon/RecordScreens.h"

#include "engine/core/Node.h"

#include "engine/ui/ScrollView.h"
#include "panels/achievements/AchievementsScreen.h"
#include "panels/bestiary/BestiaryScreen.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/pantheon/DiaryScreen.h"
#include "panels/pantheon/PantheonScreen.h"
#include "panels/popups/AchievementPopup.h"
#include "panels/tutorial/TutorialPanel.h"
#include "shell/input/MenuPanel.h"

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
    // An active node can still be unseen, as with the achievement pop-up, which hides by a zero X
    // scale. Zero on either axis anywhere up the chain therefore counts as hidden.
    for (const Engine::Node* up = &node; up != nullptr; up = up->Parent()) {
        if (up->LocalScale.X == 0 || up->LocalScale.Y == 0) {
            return false;
        }
    }
    return true;
}

void MakeRecordSelectable(Engine::Node& control, Engine::ScrollView* list, int row, int rows,
                          Connections* into) {
    MakeSelectable(control);
    // Without a list, or a place to keep the connection, the control is selectable but scrolls
    // nothing.
    if (list == nullptr || into == nullptr) {
        return;
    }
    auto* item = control.Get<GameObjects::JoystickMenu::MenuPanelItemGameObject>();
    // The first row gives 1 and the last 0: with 5 rows, row 1 gives 1 - 1/4 = 0.75. A single row
    // would divide by zero, so it takes 1.
    const float top = rows > 1 ? 1 - static_cast<float>(row) / static_cast<float>(rows - 1) : 1;
    *into += item->OnSelect.Connect([list, top] { list->SetVerticalPosition(top); });
}

} // namespace Brindlemoor::Panels
