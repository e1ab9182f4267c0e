// The world map: which quests it lists, the details letter, the blinking face and setting off.

#include "LifeScenesFixture.h"

#include "engine/ui/Image.h"
#include "panels/quest/QuestTexts.h"
#include "scenes/quest_select/QuestSelectScene.h"
#include "simulation/characters/Enemy.h"
#include "simulation/quests/Quest.h"

#include <filesystem>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::QuestSelectScene;
using Simulation::Quest;

// Builds a bare quest that carries just what the listing rule is tested on: its odds and, on
// request, one enemy that is both a super boss and dead. Both marks are set together, so these
// cases say nothing of a super boss still alive.
std::shared_ptr<Quest> QuestWithOdds(double odds, bool deadSuperBoss = false) {
    auto quest = std::make_shared<Quest>();
    quest->ProbabilityOfSuccess = odds;
    if (deadSuperBoss) {
        auto boss = std::make_shared<Simulation::Enemy>();
        boss->IsSuperBoss = true;
        boss->State = Simulation::CharacterState::Dead;
        quest->AllEnemies.push_back(boss);
    }
    return quest;
}

// Runs the listing rule on bare quests, without a scene. Going by the expected rows, one quest at
// odds of 5 is still listed, and the list ends just before the second such quest.
TEST(QuestListingTest, TheMapListsQuestsUpToTheFirstHopelessOneLessThoseWithADeadSuperBoss) {
    struct Case {
        std::vector<double> Odds;
        std::vector<bool> DeadBoss;
        std::vector<bool> Listed;
    };
    // In the first row 40, 5 and 30 are listed; the second 5 ends the list, so the 50 after it
    // stays out although its odds are good. In the last row the first 5 is listed and the second
    // ends the list at once.
    const std::vector<Case> cases{
        {{40, 5, 30, 5, 50}, {false, false, false, false, false}, {true, true, true, false, false}},
        // A dead super boss's quest is skipped and is not the hopeless one.
        {{5, 40, 5, 30, 5}, {true, false, false, false, false}, {false, true, true, true, false}},
        {{60, 70}, {false, false}, {true, true}},
        {{5, 5, 5}, {false, false, false}, {true, false, false}},
    };
    // The three vectors of a case run in parallel under one index, so a new case needs them
    // equally long, and not empty because the message reads the first odds.
    for (const Case& test : cases) {
        std::vector<std::shared_ptr<Quest>> quests;
        for (std::size_t i = 0; i < test.Odds.size(); ++i) {
            quests.push_back(QuestWithOdds(test.Odds[i], test.DeadBoss[i]));
        }
        // Compares whole vectors: the answer must hold one flag for each quest, in quest order,
        // including those left out.
        EXPECT_EQ(ListedQuests(quests), test.Listed) << "odds starting " << test.Odds.front();
    }
}

// Adds the making of quests and shorthand for the map's nodes. The tests call Offer before Open,
// and change quests in between when the map has to show the change.
class QuestSelectTest : public LifeScenesTest {
protected:
    // A world whose hero has chosen a mouse, with its batch of quests made and their odds set.
    std::vector<std::shared_ptr<Quest>>& Offer(const std::vector<double>& odds) {
        auto& world = NewWorld();
        world.Hero->SelectRodentType(Simulation::RodentType::Mouse);
        auto& quests = world.CreatePotentialQuests();
        // The size of the batch is the world's choice, so a batch smaller than the odds given
        // fails here instead of silently dropping some of them.
        EXPECT_GE(quests.size(), odds.size());
        for (std::size_t i = 0; i < quests.size(); ++i) {
            // Quests beyond the given odds get 60, so a longer batch adds no low odds of its own.
            // With {40, 60}, the third quest and those after it stand at 60 and stay listed.
            quests[i]->ProbabilityOfSuccess = i < odds.size() ? odds[i] : 60;
        }
        return quests;
    }
    ScreenLayoutGameObject& Layout() { return Find<ScreenLayoutGameObject>(); }
    Engine::Node& Icon(int i) { return Node("Map/Icon" + std::to_string(i)); }
};

TEST_F(QuestSelectTest, TheMapShowsTheListedQuestsAtTheirPlacesAndTheFaceOnTheFirst) {
    auto& quests = Offer({40, 5, 30, 5, 50});
    Open("QuestSelectScene");
    // The loop covers the whole batch, so quests filled in at 60 behind the second 5 must be
    // hidden too.
    for (int i = 0; i < static_cast<int>(quests.size()); ++i) {
        EXPECT_EQ(Icon(i).IsSelfActive(), i < 3) << "icon " << i;
    }
    // X is checked on one icon and Y on another, which covers both coordinates with two lines.
    EXPECT_EQ(Icon(0).Get<Engine::UiRect>()->AnchoredPosition().X, quests[0]->Availability.WorldX);
    EXPECT_EQ(Icon(2).Get<Engine::UiRect>()->AnchoredPosition().Y, quests[2]->Availability.WorldY);
    EXPECT_EQ(Layout().SelectedQuest, quests[0]);
    EXPECT_EQ(Node("Map/RodentFace").Get<Engine::UiRect>()->AnchoredPosition().X,
              quests[0]->Availability.WorldX);
    // Selecting a quest on the map is not choosing it: the hero has no current quest until the
    // letter is confirmed.
    EXPECT_EQ(Hero().CurrentQuest, nullptr);
    EXPECT_FALSE(Layout().AbbreviatedDetailsPanel->IsOpen()) << "the first selection opens nothing";
}

TEST_F(QuestSelectTest, PickingAQuestOpensItsLetterAndSettingOffStartsAndSavesIt) {
    auto& quests = Offer({40, 60, 30});
    Open("QuestSelectScene");
    ClickOn(Icon(1));

    auto& details = *Layout().AbbreviatedDetailsPanel;
    ASSERT_TRUE(details.IsOpen());
    EXPECT_EQ(details.SelectedQuest, quests[1]);
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    EXPECT_EQ(details.LocationText->Content(),
              texts->Translate("QUESTS", "Location_" + quests[1]->Availability.Key));
    // The 60 is the odds given to this quest above, and it differs from its neighbours' 40 and 30,
    // so another quest's chance would not pass.
    EXPECT_NE(details.ChanceOfSuccessText->Content().find("60"), std::string::npos);
    EXPECT_EQ(details.HeroNameText->Content(), "Pip");
    EXPECT_FALSE(details.HeroNameText->Markup) << "a typed name is drawn as written";
    EXPECT_FALSE(details.QuestObjectiveTextGameObject->Text->Content().empty());
    EXPECT_FALSE(details.FromNameText->Content().empty());
    EXPECT_TRUE(Managers::OverlayManager::Instance().IsTopPanel(details.PanelImage));

    ClickOn("Continue");
    EXPECT_EQ(Hero().CurrentQuest, quests[1]);
    EXPECT_FALSE(details.IsOpen());
    // Nothing in this test saves by itself, so a file in slot 0 after the click comes from setting
    // off.
    EXPECT_TRUE(std::filesystem::exists(Managers::GameWorldManager::Instance().SaveGamePath(0)));
    // The scene changes some frames after the click; 80 frames, about 1.3 seconds, leave time for
    // it.
    Game().Step(80);
    EXPECT_EQ(CurrentScene(), "CombatScene");
}

TEST_F(QuestSelectTest, TheFaceBlinksAndEachSelectionStartsTheBlinkAgain) {
    Offer({40, 60});
    Open("QuestSelectScene", 1);
    auto& face = Node("Map/RodentFace");
    // Frames of a sixtieth of a second: the blink rate is half a second.
    ASSERT_EQ(Layout().HeroBlinkRate, 0.5F);
    Game().Step(31);
    EXPECT_EQ(face.LocalScale.X, 0) << "hidden after one blink";
    Game().Step(30);
    // Hiding squeezes the width to 0 and leaves the node in place, so a shown face is one whose
    // width matches its height again.
    EXPECT_EQ(face.LocalScale.X, face.LocalScale.Y);
    Game().Step(30);
    ASSERT_EQ(face.LocalScale.X, 0);
    // Selects while the face is hidden, the one moment at which showing it at once can be told
    // from leaving it alone.
    Layout().SetSelectedQuest(1, false);
    EXPECT_EQ(face.LocalScale.X, face.LocalScale.Y) << "a selection shows the face at once";
    // 27 frames are 0.45 seconds, short of the half second after which the face would hide again.
    Game().Step(27);
    EXPECT_EQ(face.LocalScale.X, face.LocalScale.Y);
}

TEST_F(QuestSelectTest, AControllerWalksTheIconsFromTheEastWhenTheFirstQuestLiesEastOfTheLast) {
    auto& quests = Offer({40, 60, 30});
    // Puts the first quest to the right of the last, 500 against -500. This has to happen before
    // the scene opens, since the menu order is checked straight afterwards.
    quests.front()->Availability.WorldX = 500;
    quests.back()->Availability.WorldX = -500;
    Open("QuestSelectScene");
    auto& layout = Layout();
    // None of the odds is low, so each quest has its menu item. The lines below index by the
    // number of quests, so a mismatch must stop the test here.
    ASSERT_EQ(layout.MenuItems.size(), quests.size());
    EXPECT_EQ(layout.MenuItems.front(), layout.AllMapIcons[quests.size() - 1]);
    EXPECT_EQ(layout.MenuItems[layout.FirstMenuItem], layout.AllMapIcons[0])
        << "it still starts on the first quest";
}

TEST_F(QuestSelectTest, AQuestWhoseSuperBossIsDeadStaysHiddenAndTheFaceGoesToTheNextOne) {
    auto& quests = Offer({40, 60});
    auto boss = std::make_shared<Simulation::Enemy>();
    boss->IsSuperBoss = true;
    boss->State = Simulation::CharacterState::Dead;
    // The quest keeps its odds of 40 and its other enemies, so the dead super boss is the one
    // reason left to hide it.
    quests[0]->AllEnemies.insert(quests[0]->AllEnemies.begin(), boss);
    Open("QuestSelectScene");
    EXPECT_FALSE(Icon(0).IsSelfActive());
    EXPECT_EQ(Layout().SelectedQuest, quests[1]);
    // Another selection updates the icons, and that update must not switch a hidden one back on.
    Layout().SetSelectedQuest(2, false);
    EXPECT_FALSE(Icon(0).IsSelfActive()) << "an unlisted icon never comes back";
}

} // namespace
} // namespace Brindlemoor::Testing
