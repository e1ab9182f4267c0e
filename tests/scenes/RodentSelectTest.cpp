// The rodent selection: stepping through the free rodents, the book, and the birth of the hero.

#include "LifeScenesFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "rules/StatsManager.h"
#include "scenes/rodent_select/RodentSelectScene.h"
#include "support/Extensions.h"

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::RodentTypeSelectScene;
using Simulation::RodentType;

// The tests prepare the world before opening the scene, since the locked rodents and the counts in
// the book are taken from it.
class RodentSelectTest : public LifeScenesTest {
protected:
    ScreenLayoutGameObject& Layout() { return Find<ScreenLayoutGameObject>(); }
};

TEST_F(RodentSelectTest, TheArrowsSkipLockedRodentsAndWrapAround) {
    // The mouse needs no unlocking, so with the rat there are two free rodents, and locked ones
    // lie between them on both sides of the round.
    NewWorld().SetRodentAvailable(RodentType::Rat, true);
    Open("RodentTypeSelectScene");
    ASSERT_EQ(Layout().SelectedRodentType, RodentType::Mouse);

    // The order is mouse, capybara, rat, porcupine, weasel, beaver: the capybara is locked.
    ClickOn("NextRodent");
    EXPECT_EQ(Layout().SelectedRodentType, RodentType::Rat);
    ClickOn("NextRodent");
    EXPECT_EQ(Layout().SelectedRodentType, RodentType::Mouse)
        << "past the locked ones and round to the start";
    ClickOn("PreviousRodent");
    EXPECT_EQ(Layout().SelectedRodentType, RodentType::Rat) << "back past the beaver, weasel and porcupine";
    // The book follows the arrows, not just the selected type: its name must be that of the last
    // rodent reached.
    EXPECT_EQ(TextAt("Book/RodentPage/Name"), "Rat");
}

TEST_F(RodentSelectTest, ALockedRodentIsDarkStillAndCannotBeChosen) {
    NewWorld();
    Open("RodentTypeSelectScene");
    auto* beaver = Layout().BeaverAnimator;
    ASSERT_NE(beaver, nullptr);
    // A locked rodent keeps its place in the scene; it is shown as locked by a stopped animation
    // and a tint without red, where the free mouse plays at normal speed.
    EXPECT_EQ(beaver->Speed, 0);
    EXPECT_EQ(beaver->GetNode().Get<Engine::Puppet>()->Tint.R, 0);
    EXPECT_EQ(Layout().MouseAnimator->Speed, 1);

    // The locked rodent can still be pressed, but the press must leave the selection where it was.
    ClickOn("Beaver/Hit");
    EXPECT_EQ(Layout().SelectedRodentType, RodentType::Mouse);
}

TEST_F(RodentSelectTest, TheBookTellsHowOftenTheRodentWasRebornAndItsBonusAtItsLevel) {
    auto& world = NewWorld();
    world.SetRodentAvailable(RodentType::Capybara, true);
    // Times and level get different numbers, 3 and 4, so a page that mixed them up would show the
    // wrong count or the wrong bonus.
    world.Hero->ReincarnationTimes[RodentType::Capybara] = 3;
    world.Hero->ReincarnationLevels[RodentType::Capybara] = 4;
    Open("RodentTypeSelectScene");
    ClickOn("Capybara/Hit");

    EXPECT_EQ(TextAt("Book/RodentPage/Name"), "Capybara");
    EXPECT_NE(TextAt("Book/RodentPage/Reincarnations").find('3'), std::string::npos);
    // The expected bonus is worked out for level 4 and formatted with the game's own number
    // format, so the test does not depend on the exact figures.
    const double bonus = Managers::StatsManager::Instance().GetReincarnationBonus(4, RodentType::Capybara);
    EXPECT_NE(TextAt("Book/RodentPage/Bonus").find(Extensions::ToGameStringFormat(bonus)), std::string::npos);
    EXPECT_FALSE(TextAt("Book/RodentPage/Story/Viewport/Content/StoryText").empty());
    // The skills page shows the capybara's six skills.
    EXPECT_EQ(TextAt("Book/SkillsPage/SkillName0"), "Inspire");
    // Checking the first and the sixth name shows that the skills fill the page in order from end
    // to end.
    EXPECT_EQ(TextAt("Book/SkillsPage/SkillName5"), "Vengeance");
}

TEST_F(RodentSelectTest, BeingBornFixesTheChoiceAndShowsTheFaceAndTheLifesChallenges) {
    auto& world = NewWorld();
    world.SetRodentAvailable(RodentType::Rat, true);
    // The indices point into the list of Vice_Keys. They lie far apart, so a letter that simply
    // listed the first entries would fail.
    world.Hero->Vices = {{.Index = 3}, {.Index = 45}};
    Open("RodentTypeSelectScene");
    ClickOn("Rat/Hit");
    ClickOn("Continue");

    // The press on the rodent only selects it; the type becomes fixed with Continue, and the
    // letter opens in the same scene.
    EXPECT_TRUE(Hero().RodentTypeSelected);
    EXPECT_EQ(Hero().RodentType, RodentType::Rat);
    ASSERT_TRUE(Node("BirthShade").IsActive());
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    // One name to a line, in the order the hero holds them, with no line break after the last.
    EXPECT_EQ(TextAt("BirthShade/Letter/Vices"), texts->Translate("VICES", "Vice_Keys", 0, 3) + "\n" +
                                                     texts->Translate("VICES", "Vice_Keys", 0, 45));
    EXPECT_FALSE(Find<ContinueButtonGameObject>().Button->Interactable()) << "the choice is made once";

    ClickOn("BirthShade/Letter/Onward");
    // Leaving the letter starts the switch, which needs some frames before the map is the current
    // scene.
    Game().Step(80);
    EXPECT_EQ(CurrentScene(), "QuestSelectScene");
}

TEST_F(RodentSelectTest, ALifeWithoutChallengesShowsNoneAndTheOvercomeLineWaitsForTheFirst) {
    auto& world = NewWorld();
    Open("RodentTypeSelectScene");
    // Two turns of the page, past the skills, lead to the page about the life.
    ClickOn("Book/RodentPage/Next");
    ClickOn("Book/SkillsPage/Next");
    // With nothing overcome the line is empty; it does not speak of zero challenges. The first row
    // for a challenge is hidden as well.
    EXPECT_EQ(TextAt("Book/LifePage/Overcome"), "");
    EXPECT_FALSE(Node("Book/LifePage/Vices/ViceName0").IsSelfActive());
    ClickOn("Continue");
    EXPECT_EQ(TextAt("BirthShade/Letter/Vices"), "");

    // The list changes while the scene is open, so the text is asked to draw itself again. The 2
    // looked for below is the length of this list.
    world.OvercomeVices = {7, 8};
    Find<ViceOvercomeTextGameObject>().DoTranslation();
    EXPECT_NE(TextAt("Book/LifePage/Overcome").find("2"), std::string::npos);
    EXPECT_NE(TextAt("Book/LifePage/Overcome").find("380"), std::string::npos);
}

} // namespace
} // namespace Brindlemoor::Testing
