// The choice of a life's challenges and the book of every challenge.

#include "LifeScenesFixture.h"

#include "engine/audio/Audio.h"
#include "rules/ViceManager.h"
#include "scenes/challenges/ChallengesScene.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/Extensions.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using ChooseChallengesScene::SceneCoordinatorGameObject;

class ChallengesTest : public LifeScenesTest {
protected:
    // Looks the coordinator up on each call and does not keep it, since a test may open the scene
    // more than once.
    SceneCoordinatorGameObject& Coordinator() { return Find<SceneCoordinatorGameObject>(); }
    // Every vice overcome but the last `left`.
    static void OvercomeAllBut(Simulation::GameWorld& world, int left) {
        // With left = 2 the list has 378 entries, 0 to 377, so 378 and 379 remain; with left = 0
        // it covers the whole catalogue. The argument must lie between 0 and 380.
        world.OvercomeVices.resize(static_cast<std::size_t>(380 - left));
        std::iota(world.OvercomeVices.begin(), world.OvercomeVices.end(), 0);
    }
    int ShownCards() {
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            shown += Node("ChoicePanel/Choice" + std::to_string(i)).IsSelfActive() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ChallengesTest, PickedChallengesAreStoredSortedByAmountAndTheKingSpeaksNext) {
    NewWorld();
    Open("ChooseChallengesScene");
    // Copied before the first pick, so the loop and the final count use the same number whatever
    // the coordinator does with its own while cards are chosen.
    const int toChoose = Coordinator().VicesToChoose;
    ASSERT_GE(toChoose, 5);
    ASSERT_LE(toChoose, 10);
    ClickOn("IntroPanel/Choose");
    ASSERT_TRUE(Node("ChoicePanel").IsActive());
    std::vector<int> picked;
    for (int i = 0; i < toChoose; ++i) {
        ASSERT_EQ(ShownCards(), 3);
        // The last card on offer, which holds the largest amount of its offer.
        picked.push_back(Coordinator().VicesToChooseFrom.back().Index);
        ClickOn("ChoicePanel/Choice2");
    }
    const auto& vices = Hero().Vices;
    ASSERT_EQ(static_cast<int>(vices.size()), toChoose);
    EXPECT_TRUE(std::is_sorted(vices.begin(), vices.end(),
                               [](const auto& a, const auto& b) { return a.Amount < b.Amount; }));
    // Each picked index occurs exactly once, and the sizes already match, so the hero carries the
    // picked vices and no others. Picking follows the offers, not the amounts, which is why the
    // order is checked separately above.
    for (const int index : picked) {
        EXPECT_EQ(
            std::count_if(vices.begin(), vices.end(), [index](const auto& v) { return v.Index == index; }),
            1);
    }
    // Completing the choice also writes the save of slot 0, before the next scene has been
    // reached.
    EXPECT_TRUE(std::filesystem::exists(Managers::GameWorldManager::Instance().SaveGamePath(0)));
    Game().Step(80);
    EXPECT_EQ(CurrentScene(), "KingRodentIntroScene");
}

TEST_F(ChallengesTest, NearTheEndOnlyWhatIsLeftIsOfferedAndNothingLeftLeadsStraightToTheRodents) {
    OvercomeAllBut(NewWorld(), 2);
    Open("ChooseChallengesScene");
    // The number to choose is capped by what is left, so the usual minimum of 5 gives way here.
    EXPECT_LE(Coordinator().VicesToChoose, 2);
    ClickOn("IntroPanel/Choose");
    EXPECT_EQ(ShownCards(), 2) << "the third card stays hidden";

    OvercomeAllBut(World(), 0);
    // Clears what the first half of the test may have left on the hero, so that the empty list
    // expected below shows that nothing was added.
    Hero().Vices.clear();
    Open("ChooseChallengesScene");
    EXPECT_EQ(Coordinator().VicesToChoose, 0);
    ClickOn("IntroPanel/Choose");
    EXPECT_TRUE(Hero().Vices.empty());
    Game().Step(80);
    EXPECT_EQ(CurrentScene(), "RodentTypeSelectScene");
}

TEST_F(ChallengesTest, FateDrawsExactlyTheChallengesStillToChoose) {
    NewWorld();
    Open("ChooseChallengesScene");
    // Replaces the drawn number with a fixed one before the choosing starts. Two cards are picked
    // by hand, so skipping has to draw the other five: 2 + 5 = 7.
    Coordinator().VicesToChoose = 7;
    ClickOn("IntroPanel/Choose");
    ClickOn("ChoicePanel/Choice0");
    ClickOn("ChoicePanel/Choice1");
    ClickOn("ChoicePanel/Skip");
    const auto& vices = Hero().Vices;
    ASSERT_EQ(vices.size(), 7U);
    std::vector<int> indices;
    for (const auto& vice : vices) {
        indices.push_back(vice.Index);
    }
    // adjacent_find compares neighbours only, so equal indices must first be brought side by side.
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(std::adjacent_find(indices.begin(), indices.end()), indices.end()) << "no challenge twice";
    // Further presses find the selection full.
    Coordinator().ChooseChallenge(0);
    EXPECT_EQ(Hero().Vices.size(), 7U);
}

TEST_F(ChallengesTest, TheMusicStartsWhenTheFanfareEnds) {
    auto& music = Engine::Runtime::Instance()
                      .Persistent()
                      .Root()
                      .AddChild("Music")
                      .Add<GameObjects::MusicPlayerGameObject>();
    // Music is started before the scene opens, so the silence checked below is the scene's doing
    // and not simply a player that was never started.
    music.PlayMusic("Music/title_theme", true);
    NewWorld();
    Open("ChooseChallengesScene", 2);
    EXPECT_FALSE(music.IsPlaying()) << "quiet while the fanfare plays";
    // These 720 steps outlast the fanfare.
    Game().Step(60 * 12);
    EXPECT_TRUE(music.IsPlaying());
    // The player hangs on the persistent root, which does not go away with a scene, so the test
    // removes it itself and steps the game once with it gone.
    music.GetNode().Destroy();
    Game().Step();
}

// The baked assets less the challenges' fanfare, linked from a folder of the test's own.
class SilentFanfareTest : public ChallengesTest {
protected:
    // The audio remembers clips found and missed: it forgets them before and after.
    void SetUp() override {
        // The audio is shut down before the base brings up the game with the mirrored folder; a
        // fanfare remembered from an earlier test would otherwise still be found.
        Engine::Audio::Instance().Shutdown();
        ChallengesTest::SetUp();
    }
    void TearDown() override {
        // The reverse order of SetUp: the game is taken down first, so whatever the audio looked
        // up until then is forgotten too, and the missing fanfare is not remembered in later
        // tests.
        ChallengesTest::TearDown();
        Engine::Audio::Instance().Shutdown();
    }
    HarnessSettings Settings() const override { return {.AssetDirectory = Folder()}; }
    static std::filesystem::path Folder() {
        namespace fs = std::filesystem;
        // A static local, so the mirror is built on the first call and later calls in the same
        // process return the same path.
        static const fs::path folder = [] {
            const fs::path baked = BRINDLEMOOR_TEST_ASSET_DIR;
            const fs::path made = fs::temp_directory_path() / "brindlemoor-silent-fanfare";
            // Clears the mirror of an earlier run, since create_symlink throws when the name is
            // already taken. remove_all deletes the links themselves and does not follow them into
            // the baked assets.
            fs::remove_all(made);
            const fs::path skipped = baked / "Sounds/UI/Fanfares/choose_challenge_intro.ogg";
            // Links everything but the fanfare, opening up only the folders on its way.
            std::function<void(const fs::path&, const fs::path&)> mirror = [&](const fs::path& from,
                                                                               const fs::path& to) {
                fs::create_directories(to);
                for (const auto& entry : fs::directory_iterator(from)) {
                    const fs::path target = to / entry.path().filename();
                    const auto path = entry.path().string();
                    if (entry.path() == skipped) {
                        continue;
                    }
                    // True just for the folders that lead to the fanfare: Sounds, Sounds/UI and
                    // Sounds/UI/Fanfares. The added slash keeps a folder whose name is merely the
                    // beginning of one of these from matching.
                    if (entry.is_directory() && skipped.string().starts_with(path + "/")) {
                        mirror(entry.path(), target);
                    } else {
                        // Any other entry gets a single link, and a linked folder brings along
                        // everything below it.
                        fs::create_symlink(entry.path(), target);
                    }
                }
            };
            mirror(baked, made);
            return made;
        }();
        return folder;
    }
};

// A fanfare that cannot play never ends: the music used to wait for it for ever.
TEST_F(SilentFanfareTest, WithoutItsFanfareTheMusicStartsAtOnce) {
    auto& music = Engine::Runtime::Instance()
                      .Persistent()
                      .Root()
                      .AddChild("Music")
                      .Add<GameObjects::MusicPlayerGameObject>();
    NewWorld();
    Open("ChooseChallengesScene", 2);
    // No PlayMusic was called in this test, so the music that plays was started by the scene.
    EXPECT_TRUE(music.IsPlaying());
    music.GetNode().Destroy();
    Game().Step();
}

TEST_F(ChallengesTest, TheBookTurnsRoundAndHidesWhatNoLifeHasCarried) {
    auto& world = NewWorld();
    // Page 2 holds the vices 40 to 59: 40 carried and overcome, 41 carried, 42 overcome but never carried.
    world.OvercomeVices = {40, 42};
    auto record = std::make_shared<Simulation::ReincarnationRecord>();
    // Vice 40 counts as carried through a past life in the history and 41 through the hero now
    // living. Vice 42 stands in neither, only among the overcome.
    record->Vices = {{.Index = 40}};
    world.ReincarnationHistory.insert(world.ReincarnationHistory.begin(), record);
    world.Hero->Vices = {{.Index = 41}};
    Open("ChooseChallengesScene");
    ClickOn("AllChallenges");
    auto& book = Find<ChallengesPanel::ChallengesPanelGameObject>();

    ClickOn("ChallengesShade/ChallengesBook/PreviousPage");
    // The catalogue fills 380 / 20 = 19 pages, numbered 0 to 18, and turning back from the first
    // page leads to the last.
    EXPECT_EQ(book.CurrentPage, 18);
    ClickOn("ChallengesShade/ChallengesBook/NextPage");
    EXPECT_EQ(book.CurrentPage, 0);
    book.ShowPage(2);
    // Row r of page p shows vice p * 20 + r, so on page 2 the rows 0, 1 and 2 are the vices 40, 41
    // and 42.
    const auto effect = [](int row) {
        return TextAt("ChallengesShade/ChallengesBook/RecordList/Row" + std::to_string(row) + "/Effect");
    };
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    EXPECT_EQ(effect(0), texts->Translate("VICES", "Overcome"));
    EXPECT_NE(effect(1), "???");
    // Vice 41 is level 2 of its kind, so its effect must name the amount 2 * 1.5 = 3.
    EXPECT_NE(effect(1).find(Extensions::ToGameStringFormat(
                  Managers::ViceManager::Instance().ViceDefinitions[41].MaxAmount)),
              std::string::npos);
    EXPECT_EQ(effect(2), "???");
    // The hidden row differs in its tint as well as in its text.
    EXPECT_EQ(Node("ChallengesShade/ChallengesBook/RecordList/Row2/Effect").Get<Engine::Text>()->Tint.R,
              0.33F);
}

} // namespace
} // namespace Brindlemoor::Testing
