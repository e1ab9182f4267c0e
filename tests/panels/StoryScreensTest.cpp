// The phone's screens of the quest and the life, each built on a plain screen of the phone's size in a
// scene of its own and driven by real clicks: the king's story pages, the reincarnation bonuses, the
// book of challenges, the quest under way and the manual.

#include "scenes/LifeScenesFixture.h"

#include "engine/animation/Puppet.h"
#include "panels/challenges/ChallengesPanel.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/quest/StoryScreens.h"
#include "panels/reincarnation/ReincarnationPanel.h"
#include "panels/reincarnation/RodentKingStoryPanel.h"
#include "rules/StatsManager.h"
#include "shell/Theme.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"

#include <chrono>
#include <functional>
#include <vector>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Simulation::RodentType;

// The scene-building lambda in Show captures nothing, so it takes its builder from here. Show must
// set it before the scene is opened.
Panels::ScreenBuilder ShownScreen = nullptr;

class StoryScreensTest : public LifeScenesTest {
protected:
    // Builds the screen on a plain node of the phone's screen size and lets it settle.
    void Show(Panels::ScreenBuilder build) {
        // Set before Open, because the lambda reads it only when the scene is built. The scene
        // name and the lambda are the same at every call, so this variable alone decides which
        // screen appears.
        ShownScreen = build;
        Engine::Runtime::Instance().RegisterScene("StoryScreenHost", [](Engine::Scene& scene) {
            // The group's name is part of the tests' contract: they find "Screen" by it and switch
            // it off and on to show the screen again.
            Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
            ShownScreen(Theme::Group(canvas, {.Size = Panels::ScreenSize}, "Screen"));
        });
        Open("StoryScreenHost");
    }
    // The first node of the running scene, shown or not, whose names end with the path's
    // ("Mouse/Bonus" is a "Bonus" below a "Mouse").
    static Engine::Node& Named(std::string_view path) {
        // The parts are views into the path's own characters, so they are valid only as long as
        // the caller's string, which is enough for this one call.
        std::vector<std::string_view> names;
        // The comparison includes the end, so an empty path still yields one empty name and
        // names[0] exists. "Mouse/Bonus" has 11 characters: the first part ends at 5, the next
        // starts at 6 and ends at 11, and start becomes 12, which stops the loop.
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            names.push_back(path.substr(start, end - start));
            start = end + 1;
        }
        Engine::Node* found = nullptr;
        // Walks depth first, a node before its children, and is a std::function so that it can
        // call itself. The count of matched names is passed by value: a match made in one branch
        // holds for the nodes below it and is not seen by its siblings.
        const std::function<void(Engine::Node&, std::size_t)> walk = [&](Engine::Node& node,
                                                                         std::size_t matched) {
            // Once a node is found the calls still waiting in the loops return here, so a later
            // node of the same name cannot replace the first.
            if (found != nullptr) {
                return;
            }
            // The index stays in range because matching the last name returns at once. Nodes
            // between two matched names are passed over, so "Mouse/Bonus" also finds a "Bonus"
            // several levels below "Mouse".
            if (node.Name() == names[matched]) {
                if (++matched == names.size()) {
                    found = &node;
                    return;
                }
            }
            for (std::size_t i = 0; i < node.ChildCount(); ++i) {
                walk(node.Child(i), matched);
            }
        };
        walk(Engine::Runtime::Instance().Current()->Root(), 0);
        if (found == nullptr) {
            // A missing node ends the test with its path in the message. Returning a reference
            // leaves no way to report it as null.
            throw std::runtime_error("no node " + std::string(path));
        }
        return *found;
    }
    // A misspelled or missing name throws in Named, so an expectation that something is hidden
    // cannot pass merely because the node does not exist.
    static bool Shown(std::string_view path) { return Named(path).IsActive(); }
    // The node named must itself carry the Text, not one of its children, since the component is
    // dereferenced without a check.
    static Engine::Text& TextOf(std::string_view path) { return *Named(path).Get<Engine::Text>(); }
    void Press(std::string_view path) { ClickOn(Named(path)); }
    static std::string Translated(std::string_view category, std::string_view key, int entry, int value) {
        return Managers::TranslationManager::Instance().Translator()->Translate(category, key, entry, value);
    }
    static void Overcome(Simulation::GameWorld& world, int count) {
        // Emptied first so that the count is a total and not an addition: 25 and later 35 leaves
        // 35 vices, numbered 0 to 34 without repeats.
        world.OvercomeVices.clear();
        for (int i = 0; i < count; ++i) {
            world.OvercomeVices.push_back(i);
        }
    }
};

TEST_F(StoryScreensTest, ThePhoneFindsEveryStoryScreen) {
    for (const auto which :
         {Panels::PhoneScreen::Quest, Panels::PhoneScreen::Challenges, Panels::PhoneScreen::Reincarnation,
          Panels::PhoneScreen::KingStory, Panels::PhoneScreen::Manual}) {
        // The screen's number is printed on failure, as the loop variable is the only thing that
        // tells the rounds apart.
        EXPECT_NE(Panels::FindPhoneScreen(which), nullptr) << static_cast<int>(which);
    }
}

// ---- the king's story ----

TEST_F(StoryScreensTest, KingStoryOpensAChapterForEveryTenVicesOvercome) {
    struct Case {
        int Overcome;
        int Pages;
    };
    // The expected count is one page plus one for every full ten vices: 9 gives 1 + 0, 10 gives 1
    // + 1, 25 gives 1 + 2 and 380 gives 1 + 38. The pairs 9 and 10, and 19 against 25, lie on the
    // two sides of a step.
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{19, 2}, Case{25, 3}, Case{380, 39}}) {
        SCOPED_TRACE(c.Overcome);
        Overcome(NewWorld(), c.Overcome);
        Show(Panels::BuildKingStoryScreen);
        auto& story = Find<RodentKingStoryPanel::RodentKingStoryPanelGameObject>();
        EXPECT_EQ(story.TotalPages, c.Pages);
        EXPECT_EQ(story.CurrentPage, 0);
        EXPECT_FALSE(Shown("Previous"));
        // With a single chapter there is nowhere to turn, so both buttons are hidden. From two
        // chapters on, the first page offers only the way forward.
        EXPECT_EQ(Shown("Next"), c.Pages > 1);
    }
}

TEST_F(StoryScreensTest, KingStoryTurnsBetweenTheChaptersReachedAndStopsAtBothEnds) {
    // 25 vices open three chapters, so the valid pages are 0, 1 and 2.
    Overcome(NewWorld(), 25);
    Show(Panels::BuildKingStoryScreen);
    auto& story = Find<RodentKingStoryPanel::RodentKingStoryPanelGameObject>();
    // Kept as a copy, because the same text node is filled with other chapters before the
    // comparison further down.
    const std::string first = TextOf("StoryText").Content();
    EXPECT_NE(first.find(Translated("QUESTSTORY", "Text_KingRodentIntro", 0, 0)), std::string::npos);

    Press("Next");
    Press("Next");
    EXPECT_EQ(story.CurrentPage, 2);
    EXPECT_NE(TextOf("StoryText").Content().find(Translated("QUESTSTORY", "Text_KingRodentIntro", 2, 1)),
              std::string::npos);
    EXPECT_FALSE(Shown("Next"));
    EXPECT_TRUE(Shown("Previous"));
    // The button is hidden on the last page, so the step past the end is asked of the panel
    // directly. The panel itself has to hold the limit, not only the button's visibility.
    story.ChangePage(1);
    EXPECT_EQ(story.CurrentPage, 2);

    for (int i = 0; i < 2; ++i) {
        Press("Previous");
    }
    // Coming back must rebuild the whole text of the first page exactly, not just contain its
    // translation.
    EXPECT_EQ(TextOf("StoryText").Content(), first);
    story.ChangePage(-1);
    EXPECT_EQ(story.CurrentPage, 0);

    // Ten more vices overcome open one more chapter the next time the screen is shown.
    Overcome(World(), 35);
    // Switching the screen off and on makes the panel count its chapters anew. The same panel
    // object is kept, so the reference to it still holds, and 35 vices give 1 + 3 = 4 pages.
    Named("Screen").SetActive(false);
    Named("Screen").SetActive(true);
    EXPECT_EQ(story.TotalPages, 4);
    EXPECT_TRUE(Shown("Next"));
}

// ---- the reincarnation bonuses ----

TEST_F(StoryScreensTest, ALockedRodentIsABlackFigureWithoutNumbersThatIgnoresClicks) {
    NewWorld();
    Show(Panels::BuildReincarnationScreen);
    // The rest only means something while the beaver is locked in a new world, so the test stops
    // here if that changes.
    ASSERT_FALSE(World().IsRodentAvailable(RodentType::Beaver));
    EXPECT_EQ(Named("Beaver").FindInDescendants<Engine::Puppet>(true)->Tint, (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(Named("Mouse").FindInDescendants<Engine::Puppet>(true)->Tint, Engine::Color::White());
    // Only the figure is blackened. The two texts stay white, with question marks in place of the
    // numbers.
    for (const char* path : {"Beaver/Bonus", "Beaver/Difference"}) {
        EXPECT_EQ(TextOf(path).Content(), "???");
        EXPECT_EQ(TextOf(path).Tint, (Engine::Color{1, 1, 1, 1}));
    }
    // The click must leave no trace at all: nothing selected, and neither of the two detail texts
    // filled.
    Press("Beaver/Hit");
    EXPECT_FALSE(Find<ReincarnationPanel::ReincarnationDetailsPanelGameObject>().RodentTypeSelected);
    EXPECT_EQ(TextOf("Description").Content(), "");
    EXPECT_EQ(TextOf("ConsumeOrbs").Content(), "");
}

TEST_F(StoryScreensTest, ReincarnationFiguresFollowTheOrbsForTheOwnTypeAndCountThemForAnyChosenOne) {
    auto& world = NewWorld();
    auto& hero = *world.Hero;
    // The rat has to be unlocked, or its figures would be question marks and its click ignored, as
    // in the test above.
    world.SetRodentAvailable(RodentType::Rat, true);
    hero.ReincarnationLevels[RodentType::Mouse] = 4;
    hero.ReincarnationPoints[RodentType::Mouse] = 0.25;
    hero.ReincarnationLevels[RodentType::Rat] = 2;
    hero.ReincarnationPoints[RodentType::Rat] = 0.25;
    // Together with the 0.25 points stored for either rodent this makes 0.5 towards the next
    // level, the amount subtracted from both requirements below.
    hero.Orbs = 0.25;
    Show(Panels::BuildReincarnationScreen);
    const auto& stats = Managers::StatsManager::Instance();
    const auto format = [](double value) { return Extensions::ToGameStringFormat(value); };

    // Too few orbs for the mouse's next level: nothing to add, and the rest of the requirement to go.
    ASSERT_LT(hero.GetReincarnationPoints(RodentType::Mouse) + hero.Orbs,
              stats.GetReincarnationPointsRequiredForLevel(5, RodentType::Mouse));
    EXPECT_EQ(TextOf("Mouse/Bonus").Content(), format(stats.GetReincarnationBonus(4, RodentType::Mouse)));
    EXPECT_EQ(TextOf("Mouse/Difference").Content(), "0");
    // Green marks the hero's own type, here the mouse. The rat's bonus is checked for white
    // further down.
    EXPECT_EQ(TextOf("Mouse/Bonus").Tint, (Engine::Color{0, 1, 0, 1}));
    Press("Mouse/Hit");
    EXPECT_EQ(TextOf("Description").Content(), Translated("RODENT", "Rodent_BonusDescriptions", 0, 0));
    // The mouse is at level 4, so the next requirement is that of level 5, less 0.25 points and
    // 0.25 orbs.
    const std::string need = format(stats.GetReincarnationPointsRequiredForLevel(5, RodentType::Mouse) - 0.5);
    EXPECT_NE(TextOf("ConsumeOrbs").Content().find(need), std::string::npos) << need;

    // Another free rodent shows its bonus in white, adds nothing, and still counts all the orbs.
    EXPECT_EQ(TextOf("Rat/Bonus").Content(), format(stats.GetReincarnationBonus(2, RodentType::Rat)));
    EXPECT_EQ(TextOf("Rat/Bonus").Tint, (Engine::Color{1, 1, 1, 1}));
    // Empty, unlike the mouse's "0": the difference is reckoned for the hero's own type only.
    EXPECT_EQ(TextOf("Rat/Difference").Content(), "");
    Press("Rat/Hit");
    const std::string ratNeed =
        format(stats.GetReincarnationPointsRequiredForLevel(3, RodentType::Rat) - 0.5);
    EXPECT_NE(TextOf("ConsumeOrbs").Content().find(ratNeed), std::string::npos) << ratNeed;

    // Orbs enough for two more mouse levels show what they would add, as they are gathered.
    const double twoLevels = stats.GetReincarnationPointsRequiredForLevel(5, RodentType::Mouse) +
                             stats.GetReincarnationPointsRequiredForLevel(6, RodentType::Mouse);
    // The hero now has both level costs plus the earlier 0.25 orbs and 0.25 points. Levels 5 and 6
    // are paid and 0.5 is left over, which must not reach level 7 for the expected difference to
    // hold.
    hero.GainOrbs(twoLevels);
    // One frame passes before the text is read, without the screen being closed or opened again.
    Game().Step();
    // The orbs arrive in full, with nothing added or taken off by GainOrbs. The difference
    // expected below relies on that.
    EXPECT_DOUBLE_EQ(hero.Orbs, 0.25 + twoLevels);
    EXPECT_EQ(TextOf("Mouse/Difference").Content(),
              format(stats.GetReincarnationBonus(6, RodentType::Mouse) -
                     stats.GetReincarnationBonus(4, RodentType::Mouse)));
}

TEST_F(StoryScreensTest, TheLevelReckoningEndsEvenForAbsurdOrbs) {
    NewWorld();
    // The steady clock never jumps when the system time is set, so the two-second limit measures
    // only the reckoning.
    const auto start = std::chrono::steady_clock::now();
    const auto reckoned = ReincarnationPanel::SimulateLevels(RodentType::Mouse, 0, 1e300);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Shows that the reckoning really climbed through the levels and did not end early by giving
    // up at the start.
    EXPECT_GT(reckoned.NextLevel, 1000);
    // A small sum is reckoned exactly: two levels paid, the third out of reach.
    const auto& stats = Managers::StatsManager::Instance();
    // The requirement is the cost of that one level, not a running total, so two levels cost the
    // sum of both.
    const double two = stats.GetReincarnationPointsRequiredForLevel(1, RodentType::Mouse) +
                       stats.GetReincarnationPointsRequiredForLevel(2, RodentType::Mouse);
    const auto exact = ReincarnationPanel::SimulateLevels(RodentType::Mouse, 0, two + 0.5);
    // NextLevel is the first level not yet paid: starting from 0, levels 1 and 2 are paid and 3 is
    // next, with the extra 0.5 remaining.
    EXPECT_EQ(exact.NextLevel, 3);
    EXPECT_DOUBLE_EQ(exact.PointsLeft, 0.5);
}

// ---- the book of challenges ----

TEST_F(StoryScreensTest, ChallengesShowWhatWasCarriedAndPageRoundFromBothEnds) {
    auto& world = NewWorld();
    // The first three rows are three different cases: vice 0 is overcome and stands in a past
    // life, vice 1 is overcome but in no life, and vice 2 is carried by the living hero only.
    world.OvercomeVices = {0, 1};
    auto life = std::make_shared<Simulation::ReincarnationRecord>();
    life->Vices.push_back({.Index = 0, .Overcome = true});
    world.ReincarnationHistory.push_back(life);
    world.Hero->Vices.push_back({.Index = 2, .Amount = 3});
    Show(Panels::BuildChallengesScreen);
    auto& panel = Find<ChallengesPanel::ChallengesPanelGameObject>();

    EXPECT_EQ(TextOf("Row0/Effect").Content(),
              Managers::TranslationManager::Instance().Translator()->Translate("VICES", "Overcome"));
    // Overcome but never carried in any life: unknown.
    EXPECT_EQ(TextOf("Row1/Effect").Content(), "???");
    // Being carried in the present life is enough to reveal the effect, without any entry in the
    // history.
    EXPECT_NE(TextOf("Row2/Effect").Content(), "???");
    EXPECT_EQ(TextOf("Row0/Name").Content(), Translated("VICES", "Vice_Keys", 0, 0));

    // Going back from page 0 wraps to the last page, 18. With 20 rows to a page its last row is 18
    // * 20 + 19 = 379.
    Press("PreviousPage");
    EXPECT_EQ(panel.CurrentPage, 18);
    EXPECT_EQ(TextOf("Title").Content(), Translated("UI", "Text_Challenges_Kinds", 0, 18));
    EXPECT_EQ(TextOf("Row19/Name").Content(), Translated("VICES", "Vice_Keys", 0, 379));
    Press("NextPage");
    EXPECT_EQ(panel.CurrentPage, 0);
}

// ---- the quest under way ----

TEST_F(StoryScreensTest, QuestScreenShowsTheQuestsObjectivesRewardsAndTheLifesVices) {
    auto& world = NewWorld();
    // Set directly, in place of choosing a rodent on a screen, before the stats are calculated.
    world.Hero->RodentTypeSelected = true;
    world.Hero->CalculateAllStats();
    Show(Panels::BuildQuestScreen);
    // Before a quest and a vice, the screen says how to get them.
    EXPECT_TRUE(Shown("NoQuest"));
    EXPECT_FALSE(Shown("QuestParts"));
    EXPECT_TRUE(Shown("NoVices"));

    // Earlier offers are dropped first, so the quest chosen comes from the list created here,
    // which must hold at least one.
    world.PotentialQuests.clear();
    world.ChooseCurrentQuest(world.CreatePotentialQuests().front());
    world.Hero->Vices.push_back(
        {.Index = 45, .ViceDamage = static_cast<Simulation::ViceDamage>(2), .Amount = 4.5});
    // The quest and the vice came after the screen was built, so it is shown again and given a
    // frame before its texts are read.
    Named("Screen").SetActive(false);
    Named("Screen").SetActive(true);
    Game().Step();
    EXPECT_FALSE(Shown("NoQuest"));
    EXPECT_FALSE(Shown("NoVices"));
    EXPECT_FALSE(TextOf("Objectives").Content().empty());
    // The objectives carry colour markup inside the text itself, so a plain comparison with a
    // translation would not match.
    EXPECT_NE(TextOf("Objectives").Content().find("<color="), std::string::npos);
    EXPECT_FALSE(TextOf("Rewards").Content().empty());
    EXPECT_EQ(TextOf("ViceName0").Content(), Translated("VICES", "Vice_Keys", 0, 45));
    // The rows are filled from 0 in the order of the hero's vices, and the rows beyond the last
    // vice stay hidden.
    EXPECT_FALSE(Shown("ViceName1"));
}

TEST_F(StoryScreensTest, QuestScreenGivesItsCountsTheirWordsAndKeepsEveryViceInsideItsRow) {
    auto& world = NewWorld();
    world.Hero->RodentTypeSelected = true;
    world.ChooseCurrentQuest(world.CreatePotentialQuests().front());
    // Ten vices whose effects take two lines.
    for (const int damage : {18, 9, 16, 17, 5, 4, 6, 18, 9, 16}) {
        world.Hero->Vices.push_back(
            {.Index = damage, .ViceDamage = static_cast<Simulation::ViceDamage>(damage), .Amount = 28.5});
    }
    // Calculated after the vices are added, so that they are already in the hero's list when the
    // stats are worked out.
    world.Hero->CalculateAllStats();
    Show(Panels::BuildQuestScreen);
    EXPECT_EQ(TextOf("ManuscriptsCaption").Content(), Theme::UiText("Text_Quest_Manuscripts"));
    EXPECT_EQ(TextOf("OrbsCaption").Content(), Theme::UiText("Text_Quest_Orbs"));
    EXPECT_EQ(TextOf("Manuscripts").Content(), "0");
    // Words and number side by side, neither over the other.
    const Engine::Rect words = Named("ManuscriptsCaption").Get<Engine::UiRect>()->CanvasBounds();
    const Engine::Rect number = Named("Manuscripts").Get<Engine::UiRect>()->CanvasBounds();
    // Bounds are compared in canvas coordinates, so it does not matter whether the two nodes share
    // a parent.
    EXPECT_GE(number.X, words.Right());
    // The first check compares only the rectangles. This one makes sure the laid-out words do not
    // stick out of theirs, with a hundredth allowed for float rounding.
    EXPECT_LE(TextOf("ManuscriptsCaption").Arrange().Width, words.Width + 0.01F);

    bool twoLines = false;
    for (int i = 0; i < 10; ++i) {
        for (const std::string part : {"ViceName", "ViceDetail"}) {
            Engine::Text& text = TextOf(part + std::to_string(i));
            const Engine::TextLayoutResult layout = text.Arrange();
            twoLines = twoLines || layout.Lines.size() == 2;
            EXPECT_LE(layout.Height, text.Rectangle().Size().Y + 0.01F)
                << part << i << ": " << text.Content();
        }
    }
    // Without a text of two lines the height check above would prove little, as single lines fit
    // easily.
    EXPECT_TRUE(twoLines);
}

// ---- the manual ----

TEST_F(StoryScreensTest, ManualShowsEverySectionWithItsHeading) {
    NewWorld();
    Show(Panels::BuildManualScreen);
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    const auto* sections = texts->FindCategory("UI")->Records.Find(std::string("Text_Manual_Sections"));
    ASSERT_NE(sections, nullptr);
    // The number of sections comes from the translations, so a section added there is checked as
    // well, without a change here.
    const auto count = static_cast<int>(sections->Values.front().Texts.size());
    // Keeps the loop from passing on an empty or shortened list.
    ASSERT_GE(count, 5);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(TextOf("Heading" + std::to_string(i)).Content(),
                  Translated("UI", "Text_Manual_Headings", 0, i));
        EXPECT_EQ(TextOf("Section" + std::to_string(i)).Content(),
                  Translated("UI", "Text_Manual_Sections", 0, i));
    }
}

} // namespace
} // namespace Brindlemoor::Testing
