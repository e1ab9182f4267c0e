// The fight's record overlays: the achievement pop-up with its queue and closing delay, the tutorial
// panel's pages and lines, and the two sharing the top of the overlay stack.

#include "RecordsFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/achievements/AchievementTexts.h"
#include "panels/pantheon/RecordScreens.h"
#include "panels/popups/AchievementPopup.h"
#include "panels/tutorial/TutorialPanel.h"
#include "shell/input/GameAction.h"
#include "support/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brindlemoor::Testing {
namespace {

using GameObjects::AchievementPanelGameObject;
using GameObjects::TutorialPanelGameObject;
using Managers::OverlayManager;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

// Runs the achievement pop-up and the tutorial panel in one scene: an announcement or a trigger
// goes in, frames are stepped, and the texts, the pause flag and the overlay stack are read back.
// StartOverlays comes first because it fills Popup and Tutorial. The world's TutorialsSeen has to
// be set before it, since that decides whether a page opens at the start. Dismiss closes the shown
// achievement, after which the next one waiting appears or a closing delay begins.
class RecordOverlaysTest : public RecordsTest {
protected:
    // As the fight has them, or with the pop-up made (and so updated each frame) before the page.
    void StartOverlays(bool popupFirst = false) {
        // The flag is captured by value because the fixture keeps this function after
        // StartOverlays has returned.
        Start([popupFirst](Engine::Node& canvas) {
            if (popupFirst) {
                GameObjects::BuildAchievementPopup(canvas);
                GameObjects::BuildTutorialPanel(canvas);
            } else {
                Panels::BuildRecordOverlays(canvas);
            }
        });
        // Start has loaded the scene and stepped 60 frames by now, so a page due at the start is
        // already open when the pointers are handed to the test.
        Popup = Engine::Runtime::Instance().FindObjectOfType<AchievementPanelGameObject>();
        Tutorial = Engine::Runtime::Instance().FindObjectOfType<TutorialPanelGameObject>();
        ASSERT_NE(Popup, nullptr);
        ASSERT_NE(Tutorial, nullptr);
    }

    // One frame is enough for the next waiting achievement to appear, but not for the closing
    // delay after the last one to run out.
    void Dismiss() {
        Popup->CloseButton->Invoke();
        Game().Step();
    }

    std::string ShownTitle() const { return Popup->NameText->Content(); }

    static std::string KeyText(GameAction action) {
        return Managers::InputHelper::Instance().GetKeyTextForAction(Managers::InputHelper::PLAYER_0_ID,
                                                                     ActionId(action), false, false);
    }

    AchievementPanelGameObject* Popup = nullptr;
    TutorialPanelGameObject* Tutorial = nullptr;
};

TEST_F(RecordOverlaysTest, AnnouncementsQueueBehindTheShownOneAndCloseInRealTime) {
    StartOverlays();
    // The levels 0, 1 and 2 differ so that each title is read at its own index; a pop-up stuck on
    // the first achievement's level would show the wrong one.
    auto bones = Find("CollectBones", 0);
    auto orbs = Find("CollectOrbs", 1);
    auto quests = Find("CompleteQuest", 2);
    Announce(*bones);
    Announce(*orbs);
    Announce(*quests);
    // All three were raised before this frame, so the first is shown and two wait behind it.
    Game().Step();
    ASSERT_TRUE(Popup->IsShown());
    EXPECT_TRUE(World->IsPaused);
    EXPECT_EQ(ShownTitle(), Translate("ACHIEVEMENTS", "CollectBones_Title", 0));
    std::string description = Translate("ACHIEVEMENTS", "CollectBones_Description");
    // The 6 is the length of {Goal}, which gives way to the goal in the game's own number format.
    description.replace(description.find("{Goal}"), 6, Extensions::ToGameStringFormat(bones->Goal));
    EXPECT_EQ(Popup->DescriptionText->Content(), description);
    EXPECT_EQ(Popup->BackgroundImage->Tint, Panels::AchievementLevelColors[0]);

    Dismiss();
    EXPECT_EQ(ShownTitle(), Translate("ACHIEVEMENTS", "CollectOrbs_Title", 1));
    Dismiss();
    EXPECT_EQ(ShownTitle(), Translate("ACHIEVEMENTS", "CompleteQuest_Title", 2));
    // Nothing waits any more, so this press only starts the closing delay.
    Dismiss();
    EXPECT_TRUE(Popup->IsShown()) << "the close waits a moment";
    // The game's clock stands at 0 while the pop-up pauses; the delay runs on real time.
    EXPECT_EQ(Engine::GameClock::Instance().TimeScale(), 0);
    Game().Step(10);
    EXPECT_FALSE(Popup->IsShown());
    // The pause and the stack entry have to go together with the pop-up, or the fight would stay
    // frozen with nothing on screen.
    EXPECT_FALSE(World->IsPaused);
    EXPECT_TRUE(OverlayManager::Instance().OpenPanelsOrder.empty());
}

TEST_F(RecordOverlaysTest, AnAchievementReachedWhileClosingKeepsThePopupOpen) {
    StartOverlays();
    auto first = Find("DealDamage", 0);
    auto second = Find("DefeatEnemies", 3);
    Announce(*first);
    Game().Step();
    Dismiss();
    // The second achievement has to arrive inside the countdown; with the countdown already over,
    // the rest would only test an ordinary opening.
    ASSERT_GT(Popup->CloseCountdown, 0);
    Announce(*second);
    // Ten frames are enough to close the pop-up in the other tests, so after twenty a countdown
    // left running would have hidden it.
    Game().Step(20);
    EXPECT_TRUE(Popup->IsShown()) << "the new achievement is not hidden until the next one";
    EXPECT_EQ(Popup->CurrentAchievement, second);
    EXPECT_EQ(ShownTitle(), Translate("ACHIEVEMENTS", "DefeatEnemies_Title", 3));
    EXPECT_TRUE(World->IsPaused);
    Dismiss();
    Game().Step(10);
    EXPECT_FALSE(Popup->IsShown());
    EXPECT_TRUE(Popup->WaitingAchievements.empty());
}

TEST_F(RecordOverlaysTest, ThePopupStaysAboveTheTutorialPageWithoutTakingTurns) {
    // The build order sets which of the two is updated first. If both claimed the top whenever
    // they lost it, the result would depend on that order, so both orders are run.
    for (const bool popupFirst : {false, true}) {
        SCOPED_TRACE(popupFirst ? "pop-up updated first" : "page updated first");
        // With no page seen, the first one opens by itself. The stack is reset because the first
        // round ends with its page still open.
        World->TutorialsSeen.clear();
        Managers::OverlayManager::Instance().Initialize();
        StartOverlays(popupFirst);
        ASSERT_NE(Tutorial->CurrentTutorialItem, nullptr) << "a new game shows its first page";
        auto& overlays = OverlayManager::Instance();
        ASSERT_TRUE(overlays.IsTopPanel(Tutorial->TutorialPanel));

        Announce(*Find("CollectBones", 0));
        Game().Step();
        // Looking at five frames in a row catches two panels that swap places from frame to frame,
        // which a single look could miss. The size of 2 shows that neither has entered itself
        // twice.
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_TRUE(overlays.IsTopPanel(Popup->PanelImage())) << frame;
            ASSERT_EQ(overlays.OpenPanelsOrder.size(), 2U);
            Game().Step();
        }

        // A panel opened above both: the pop-up takes the top back, the page stays under it.
        Engine::Image other;
        // The stack is given a pointer to a local image, so the ClosePanel below has to run before
        // the image goes out of scope.
        overlays.OpenPanel(&other, false);
        Game().Step(2);
        EXPECT_TRUE(overlays.IsTopPanel(Popup->PanelImage()));
        overlays.ClosePanel(&other, false);

        Dismiss();
        Game().Step(10);
        EXPECT_TRUE(overlays.IsTopPanel(Tutorial->TutorialPanel))
            << "the page is back on top once the pop-up closes";
        // The page is still open, so closing the pop-up must not lift the pause that the page
        // needs.
        EXPECT_TRUE(World->IsPaused);
    }
}

TEST_F(RecordOverlaysTest, AnAnnouncementIsDrawnOverAPanelThatMovedItselfUp) {
    StartOverlays();
    // A panel that opens by moving itself to the top of the canvas, as the phone does.
    Engine::Node& phone = Canvas->AddChild("Phone");
    // The index lies far beyond the number of children; the next check confirms that it puts the
    // phone last.
    phone.SetSiblingIndex(100000);
    ASSERT_EQ(&Canvas->Child(Canvas->ChildCount() - 1), &phone);
    Announce(*Find("CollectBones", 0));
    Game().Step();
    // The last child is drawn over its siblings, so the top of the overlay stack is not enough:
    // the pop-up's node has to move past the phone as well.
    EXPECT_EQ(&Canvas->Child(Canvas->ChildCount() - 1), &Popup->GetNode())
        << "the pop-up is not hidden under it";
}

TEST_F(RecordOverlaysTest, APageIsReadLineByLineAndRecordedAsSeen) {
    World->TutorialsSeen = {};
    StartOverlays();
    ASSERT_NE(Tutorial->CurrentTutorialItem, nullptr);
    EXPECT_EQ(Tutorial->CurrentTutorialItem->Index, 0);
    EXPECT_TRUE(World->IsPaused);
    // The lines are copied because they are still counted after the last press has closed the
    // page.
    const auto lines = Tutorial->CurrentTranslationEntry->Texts;
    EXPECT_EQ(Tutorial->TutorialText->Content(), lines.front());
    // The keyboard's lines are shown with their keys; the controller's are skipped without a controller.
    std::vector<std::string> shown{Tutorial->TutorialText->Content()};
    // The press on the last line clears CurrentTutorialItem. The second check keeps that press
    // from adding an entry, so shown holds one text for each line displayed.
    while (Tutorial->CurrentTutorialItem != nullptr) {
        Tutorial->NextButton->Invoke();
        Game().Step();
        if (Tutorial->CurrentTutorialItem != nullptr) {
            shown.push_back(Tutorial->TutorialText->Content());
        }
    }
    // A backward search from position 0 can only match at the start, so this counts the lines
    // beginning with JS#. A page of five lines with two such would show three.
    const auto controllerLines = std::count_if(
        lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("JS#", 0) == 0; });
    EXPECT_EQ(shown.size(), lines.size() - static_cast<std::size_t>(controllerLines));
    for (const auto& line : shown) {
        EXPECT_EQ(line.find("KB#"), std::string::npos) << line;
        EXPECT_EQ(line.find("@@"), std::string::npos) << line;
    }
    EXPECT_NE(std::find(World->TutorialsSeen.begin(), World->TutorialsSeen.end(), 0),
              World->TutorialsSeen.end());
    EXPECT_FALSE(World->IsPaused);
    EXPECT_FALSE(Tutorial->TutorialPanel->GetNode().IsActive());
}

TEST_F(RecordOverlaysTest, LinesForOneKindOfInputAndTheirPlaceholders) {
    const std::string attack = KeyText(GameAction::Attack);
    ASSERT_FALSE(attack.empty());
    struct Case {
        std::string Line;
        std::optional<std::string> Shown;
    };
    // A leading KB# or JS# is cut off and decides whether the line is shown at all; nullopt means
    // it is skipped. Another word before the #, or a second # in the line, leaves the line whole.
    // Key_MoveHorizontal without a number stays as written, while the form ending in _1 becomes
    // the key text asked for with both flags true.
    const Case withKeyboard[] = {
        {"KB#Attack with @@Key_Attack@@.", "Attack with " + attack + "."},
        {"JS#Attack with @@Joy_Attack@@.", std::nullopt},
        {"Note#one", "Note#one"},
        {"KB#one#two", "KB#one#two"},
        {"Walk with @@Key_MoveHorizontal@@", "Walk with @@Key_MoveHorizontal@@"},
        {"@@Key_MoveHorizontal_1@@", Managers::InputHelper::Instance().GetKeyTextForAction(
                                         0, ActionId(GameAction::MoveHorizontal), true, true)},
    };
    for (const auto& [line, shown] : withKeyboard) {
        EXPECT_EQ(TutorialPanelGameObject::PrepareLine(line), shown) << line;
    }
    // After the reset even the keyboard's line is skipped, so the mark is judged against the input
    // helper's present state. This comes last because the cases above need the keyboard that SetUp
    // prepared.
    Managers::InputHelper::Instance().Reset();
    EXPECT_EQ(TutorialPanelGameObject::PrepareLine("KB#Attack with @@Key_Attack@@."), std::nullopt);
}

TEST_F(RecordOverlaysTest, APageTriggeredWhileAnotherIsShownWaitsForItsNextEvent) {
    // Only pages 0 and 1 become unseen again. Page 0 then opens at the start, and page 1 is left
    // for the test to trigger.
    World->TutorialsSeen.erase(std::remove(World->TutorialsSeen.begin(), World->TutorialsSeen.end(), 0),
                               World->TutorialsSeen.end());
    World->TutorialsSeen.erase(std::remove(World->TutorialsSeen.begin(), World->TutorialsSeen.end(), 1),
                               World->TutorialsSeen.end());
    StartOverlays();
    ASSERT_NE(Tutorial->CurrentTutorialItem, nullptr);
    auto& item1 = *Managers::TutorialManager::Instance().TutorialItems[1];
    item1.Triggered.Raise(item1);
    EXPECT_EQ(Tutorial->CurrentTutorialItem->Index, 0) << "the shown page stays";
    // The loop ends when no page is current. Page 1 then opens because its event is raised a
    // second time, not because the first one was kept.
    while (Tutorial->CurrentTutorialItem != nullptr) {
        Tutorial->NextText();
    }
    item1.Triggered.Raise(item1);
    ASSERT_NE(Tutorial->CurrentTutorialItem, nullptr);
    EXPECT_EQ(Tutorial->CurrentTutorialItem->Index, 1);
}

} // namespace
} // namespace Brindlemoor::Testing
