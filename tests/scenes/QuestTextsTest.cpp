// A quest in words, and the faces that draw from animated parts.

#include "LifeScenesFixture.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "panels/quest/QuestTexts.h"
#include "simulation/TextTables.h"
#include "simulation/quests/Quest.h"

namespace Brindlemoor::Testing {
namespace {

using GameObjects::FacePanelGameObject;
using Simulation::Quest;
using Simulation::QuestObjectiveCategory;
using Simulation::QuestRewardCategory;

// A small set of texts, so that the expected sentences don't depend on the game's real tables. The
// number in a key goes with the category of the objective or reward, as in Objective_4 for finding
// items. The NV texts have no {Value}, because they are used where a progress line already gives
// the amount.
const std::vector<TextRecord> QuestWords{
    {"QUESTS", "Objective_1", {{"Defeat {Value} {EnemyName} bosses."}}},
    {"QUESTS", "ObjectiveNV_1", {{"Defeat the {EnemyName} bosses"}}},
    {"QUESTS", "Objective_4", {{"Find {Value} {ItemName}."}}},
    {"QUESTS", "ObjectiveNV_4", {{"Find the {ItemName}"}}},
    {"QUESTS", "Objective_Progress", {{"{Progress} / {Required} ({Percentage}%)"}}},
    {"QUESTS", "QuestItem_Acorn", {{"golden acorns"}}},
    {"ENEMIES", "Fox", {{"fox"}}},
    {"QUESTS", "Reward_1", {{"{Value} orbs"}}},
    {"QUESTS", "Reward_5", {{"Promotion to {ArmyRank}"}}},
    {"QUESTS", "Reward_8", {{"{Value} {RuneCategory} runes"}}},
    {"QUESTSTORY", "ArmyRankTitle", {{"Recruit", "Private", "Corporal"}}},
};

TEST(QuestTextTest, ObjectivesShowTheirProgressInTheColourOfWhereTheyStand) {
    const auto texts = MakeTables(QuestWords);
    Quest quest;
    // One objective is under way and one is complete, so both colours appear in a single text: 3
    // of 10 gives 30% in the first colour, 2 of 2 gives 100% in the second.
    quest.Objectives.push_back(
        {.Category = QuestObjectiveCategory::DefeatAllBosses, .Key = "Fox", .Required = 10, .Progress = 3});
    quest.Objectives.push_back(
        {.Category = QuestObjectiveCategory::FindAllItems, .Key = "Acorn", .Required = 2, .Progress = 2});

    // Without progress the sentence itself carries the required amount, and a blank line parts two
    // objectives but does not follow the last.
    EXPECT_EQ(GameObjects::QuestObjectiveText(quest, false, *texts),
              "Defeat 10 fox bosses.\n\nFind 2 golden acorns.");
    // With progress the sentence loses its amount and full stop, and the coloured line below it
    // takes over the numbers.
    EXPECT_EQ(GameObjects::QuestObjectiveText(quest, true, *texts),
              "Defeat the fox bosses\n<color=#ff8888>3 / 10 (30%)</color>\n\n"
              "Find the golden acorns\n<color=#88ff88>2 / 2 (100%)</color>");
    // A quest without objectives gives an empty text, not a lone separator or an error.
    quest.Objectives.clear();
    EXPECT_EQ(GameObjects::QuestObjectiveText(quest, true, *texts), "");
}

// The objective to defeat every boss names no kind: its text leaves the name out instead of looking
// up an empty key (which failed and left a gap in the sentence).
TEST(QuestTextTest, AnObjectiveOverEveryBossNamesNoKind) {
    const auto texts = MakeTables(QuestWords);
    Quest quest;
    // Key is left out and so stays empty. The space next to the name has to go with it: the result
    // is "Defeat 12 bosses." with single spaces.
    quest.Objectives.push_back({.Category = QuestObjectiveCategory::DefeatAllBosses, .Required = 12});
    EXPECT_EQ(GameObjects::QuestObjectiveText(quest, false, *texts), "Defeat 12 bosses.");
}

TEST(QuestTextTest, RewardsNameRunesAsTheyAreAndTheRankTheHeroWillReach) {
    const auto texts = MakeTables(QuestWords);
    Quest quest;
    // The tables hold no word for the rune category, so "Bad" can come only from the category's
    // own name.
    quest.Rewards.push_back(
        {.Category = QuestRewardCategory::Runes, .Amount = 2, .RuneCategory = Simulation::RuneCategory::Bad});
    // An amount that is not whole keeps its decimals: 12.5 must not become 12 or 13.
    quest.Rewards.push_back({.Category = QuestRewardCategory::Orbs, .Amount = 12.5});
    quest.Rewards.push_back({.Category = QuestRewardCategory::ArmyRank});
    // The 1 is the hero's present rank, counted from 0: that is Private in the table above, and
    // the promotion names the next entry, Corporal. Rewards stand one to a line, in the order they
    // were added.
    EXPECT_EQ(GameObjects::QuestRewardText(quest, 1, *texts),
              "2 Bad runes\n12.5 orbs\nPromotion to Corporal");
}

class FacePanelTest : public LifeScenesTest {};

// A path is built from folder, category and image index, with folder and category repeated in the
// file name. Category 1 takes the Common folder for race 3 but the race's own folder for race 6,
// while category 4 uses the race folder.
TEST_F(FacePanelTest, PartsComeFromTheRaceFolderButEyesAreSharedExceptByTheRoyalFamily) {
    Simulation::Face face;
    face.Race = 3;
    face.Parts[1] = {.Category = 1, .ImageIndex = 7};
    face.Parts[4] = {.Category = 4, .ImageIndex = 2};
    EXPECT_EQ(FacePanelGameObject::AnimatorPathForPart(face, 1), "Animations/Faces/Common/1/Common_1_7");
    EXPECT_EQ(FacePanelGameObject::AnimatorPathForPart(face, 4), "Animations/Faces/3/4/3_4_2");
    face.Race = 6;
    EXPECT_EQ(FacePanelGameObject::AnimatorPathForPart(face, 1), "Animations/Faces/6/1/6_1_7");
    // This face was given no part 9, and the answer is an empty path instead of one that names no
    // file.
    EXPECT_EQ(FacePanelGameObject::AnimatorPathForPart(face, 9), "");
}

TEST_F(FacePanelTest, AFaceWithoutAnimatedPartsShowsItsPortraitAndAFaceGivenEarlyIsKept) {
    // The hero's race is set to 0, unlike the 6 used below, so that a panel falling back on the
    // hero's face would be noticed.
    NewWorld().Hero->Face.Race = 0;
    GameObjects::FacePanelGameObject* panel = nullptr;
    // The builder runs when the scene is opened, not here. It writes to the local pointer by
    // reference, which is why the pointer is checked after Open.
    Engine::Runtime::Instance().RegisterScene("FaceTest", [&panel](Engine::Scene& scene) {
        panel = &GameObjects::BuildFacePanel(*Shell::SceneCanvas(scene).Canvas, {.Size = {200, 200}});
        // A royal face whose parts have no drawing: its part indices are beyond the baked ones.
        Simulation::Face king;
        king.Race = 6;
        for (std::size_t i = 0; i < king.Parts.size(); ++i) {
            king.Parts[i] = {.Category = static_cast<int>(i), .ImageIndex = 999};
        }
        // The face is given while the scene is still being built, before the panel has run its
        // first frame.
        panel->SetFace(king);
    });
    Open("FaceTest", 1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Face);
    EXPECT_EQ(panel->Face->Race, 6) << "not replaced by the hero's face when it woke";
    // With no animated part to draw, the animators are switched off and the single portrait
    // picture stands in for them.
    for (auto* animator : panel->Animators) {
        EXPECT_FALSE(animator->GetNode().IsSelfActive()) << "no part has an animation";
    }
    EXPECT_TRUE(panel->Portrait->GetNode().IsSelfActive());
    EXPECT_EQ(panel->Portrait->Picture.Name, "face_royal");
}

} // namespace
} // namespace Brindlemoor::Testing
