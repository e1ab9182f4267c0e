// The story scenes: the opening tale, the king's audience, the ending and the credits.

#include "LifeScenesFixture.h"

#include "panels/faces/FacePanel.h"
#include "scenes/credits/CreditsScene.h"
#include "scenes/story/StoryScenes.h"
#include "simulation/TextTables.h"
#include "simulation/quests/Quest.h"

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects;

// Opens the story scenes by name in a hosted game, steps frames and reads the nodes back,
// comparing shown paragraphs with the record that StoryEntry gives for the same key and entry.
// Tests that open a scene first make the world with NewWorld and set up its hero, so the scene is
// built over that state. The last test needs no scene: it asks for the king's saying directly.
class StoryTest : public LifeScenesTest {
protected:
    // Expected wording comes from the tables, not from literals, so an edit to the story leaves
    // these tests valid.
    static std::vector<std::string> Record(std::string_view key, int entry) {
        return StoryEntry(key, entry).Texts;
    }
};

TEST_F(StoryTest, TheOpeningTaleOffersToGoOnOnlyOnceEveryParagraphIsShown) {
    NewWorld();
    Open("FirstStoryScene", 2);
    auto& tale = Find<FirstStoryTextsGameObject>();
    EXPECT_FALSE(Node("Continue").IsSelfActive());
    EXPECT_EQ(tale.TextsToAppear.front()->Content(), Record("Text_FirstStory", 0).front());
    // At most 1200 frames, 20 seconds at 60 a second. The assertion after the loop turns a tale
    // that never finishes into a failure, not an endless run.
    for (int i = 0; i < 60 * 20 && !tale.AllAreShown; ++i) {
        Game().Step();
    }
    ASSERT_TRUE(tale.AllAreShown);
    // The button is checked a frame after the flag is seen, giving the scene time to react to it.
    Game().Step();
    EXPECT_TRUE(Node("Continue").IsSelfActive());
    EXPECT_GT(tale.TextsToAppear.back()->Tint.A, 0.95F);
    ClickOn("Continue");
    Game().Step(80);
    EXPECT_EQ(CurrentScene(), "ChooseChallengesScene");
}

TEST_F(StoryTest, TheKingSpeaksByTensOfOvercomeVicesAndNamesTheHeroAsWritten) {
    auto& world = NewWorld();
    world.Hero->Name = "<color=#ff0000>Pip";
    // 25 vices hold two full tens, hence entry 2 below; 9 still gives entry 0 and 10 is the first
    // to give 1.
    world.OvercomeVices.resize(25);
    Open("KingRodentIntroScene", 2);
    const auto& speech = Find<KingRodentIntroTextsGamObject>();
    EXPECT_EQ(speech.TextsToAppear.front()->Content(), Record("Text_KingRodentIntro", 2).front());
    EXPECT_EQ(KingRodentIntroTextsGamObject::EntryForOvercomeVices(9), 0);
    EXPECT_EQ(KingRodentIntroTextsGamObject::EntryForOvercomeVices(10), 1);

    EXPECT_FALSE(TextAt("Portrait/Saying").empty());
    EXPECT_EQ(TextAt("Portrait/Saying").find("@@HeroName@@"), std::string::npos);
    // The king's portrait is the royal face.
    ASSERT_TRUE(Find<KingRodentFaceGameObject>().FacePanel->Face);
    EXPECT_EQ(Find<KingRodentFaceGameObject>().FacePanel->Face->Race, 6);
}

TEST_F(StoryTest, TheEndingShowsTheHerosOwnRodentAndItsText) {
    NewWorld().Hero->RodentType = Simulation::RodentType::Beaver;
    Open("NoMoreVicesScene", 2);
    auto& select = Find<EndGameRodentSelectGameObject>();
    // Going through every type proves that the other rodents are hidden as well as that the beaver
    // is shown.
    for (const auto rodent : EnumValues<Simulation::RodentType>()) {
        EXPECT_EQ(select.RodentTypes[rodent]->IsSelfActive(), rodent == Simulation::RodentType::Beaver);
    }
    EXPECT_EQ(Find<EndGameTextsGameObject>().TextsToAppear.front()->Content(),
              Record("Text_NoMoreVices", static_cast<int>(Simulation::RodentType::Beaver)).front());
}

TEST_F(StoryTest, TheCreditsScrollUpAndStartAgainAndTheHeroWalksToAndFro) {
    auto& world = NewWorld();
    auto quest = std::make_shared<Simulation::Quest>();
    quest->MinMazePosition = 10;
    quest->MaxMazePosition = 20;
    world.Hero->CurrentQuest = quest;
    // Half a unit short of the far end at 20 and facing it, so the turn falls within the second
    // stepped below.
    world.Hero->TransformedPosition = 19.5F;
    world.Hero->State = Simulation::CharacterState::Idle;
    world.Hero->SetWalkingDirection(1);
    Open("CreditsScene", 1);
    auto& names = Find<ScrollingTextGameObject>();
    const float start = names.Rect->AnchoredPosition().Y;
    Game().Step(60);
    // Sixty frames are one second, so the distance moved is the speed itself, give or take 2.
    EXPECT_NEAR(names.Rect->AnchoredPosition().Y - start, ScrollingTextGameObject::Speed, 2);
    // One unit beyond the restart point of height plus 500.
    names.Rect->SetAnchoredPosition({0, names.Text->PreferredHeight() + 501});
    Game().Step();
    EXPECT_LT(names.Rect->AnchoredPosition().Y, 10) << "past its height and 500 more, it starts again";

    EXPECT_EQ(world.Hero->WalkingDirection, -1) << "turned at the corridor's far end";
    EXPECT_EQ(world.Hero->State, Simulation::CharacterState::Walking);
    world.Hero->TransformedPosition = 10.2F;
    Game().Step();
    EXPECT_EQ(world.Hero->WalkingDirection, 1);
}

TEST_F(StoryTest, LeavingTheCreditsDropsTheirDemonstrationAndThePlayersGameSavesAgain) {
    auto& worlds = Managers::GameWorldManager::Instance();
    auto& own = NewWorld();
    auto demonstration = std::make_shared<Simulation::GameWorld>();
    demonstration->CreateNewWorld(0);
    worlds.ShowUnsavedWorld(demonstration);
    Open("CreditsScene", 1);
    EXPECT_FALSE(worlds.SaveState()) << "the demonstration is never saved";
    // An empty scene is enough: it is leaving the credits that must bring the player's world back.
    Engine::Runtime::Instance().RegisterScene("Elsewhere", [](Engine::Scene&) {});
    Engine::Runtime::Instance().LoadSceneNow("Elsewhere");
    EXPECT_FALSE(worlds.IsShowingUnsavedWorld());
    // Compares addresses, so it must be the very same world and not a copy.
    EXPECT_EQ(worlds.GameWorld.get(), &own);
    EXPECT_TRUE(worlds.SaveState()) << "a game played after the credits is saved";
}

TEST_F(StoryTest, TheKingsSayingNamesTheHeroAsTheNameWasTyped) {
    NewWorld().Hero->Name = "<color=#ff0000>Pip";
    // Declared outside the block so that the chosen saying outlives the local tables. With a
    // single quote in the table, the choice can have one result.
    Simulation::TranslationState saying;
    {
        const auto tables = MakeTables({{"RODENTKING", "RodentKingQuotes", {{"Well done, @@HeroName@@."}}}});
        tables->DefineTranslationState(saying, "RODENTKING", "RodentKingQuotes");
    }
    InstalledTables kingOnly({{"RODENTKING", "RodentKingQuotes", {{"Well done, @@HeroName@@."}}}});
    // The typed tag has to appear as plain characters, so the expected name is the escaped one.
    EXPECT_EQ(KingRodentSaying(saying),
              "Well done, " + Engine::Text::EscapeMarkup("<color=#ff0000>Pip") + ".");
}

} // namespace
} // namespace Brindlemoor::Testing
