// A new save game: its hero, its first life and its cast, which a reincarnation replaces.

#include "HeroTestSupport.h"
#include "SeededRandom.h"
#include "TextTables.h"

#include "simulation/state/NPC.h"
#include "simulation/state/StrategyPlan.h"
#include "translation/TranslationState.h"

namespace Brindlemoor::Simulation::Testing {
namespace {

using Brindlemoor::Testing::InstalledTables;

// The tables, the seeded random source and the texts are declared before the world, so they exist
// when it is built and outlive it.
class GameWorldStoryTest : public ::testing::Test {
protected:
    BalanceTables Tables;
    Brindlemoor::Testing::SeededRandom Random{106};
    // The king's text contains a placeholder with two possible names, so creating the cast has to
    // make a choice that the story can share.
    InstalledTables Texts{{{"STORIES", "NPC_RODENT_KING", {{"King {King_Name}"}}},
                           {"STORIES", "King_Name", {{"Aldo", "Bertram"}}}}};
    GameWorld World;
};

TEST_F(GameWorldStoryTest, ANewWorldHasAHeroAFirstLifeAndTheWholeCast) {
    // Values from an earlier game are set first, to show that CreateNewWorld overwrites them: the
    // slots go from 7 to 1 and the rat is locked again.
    World.AncientRelicSlots = 7;
    World.RodentsAvailable[RodentType::Rat] = true;
    World.CreateNewWorld(2);
    EXPECT_EQ(World.SaveGameId, 2);
    EXPECT_EQ(World.AncientManualFragments, 0);
    EXPECT_EQ(World.AncientRelicSlots, 1);
    ASSERT_NE(World.Hero, nullptr);
    EXPECT_EQ(World.Hero->GameWorld, &World);
    EXPECT_EQ(World.Hero->Level, 1);
    ASSERT_EQ(World.ReincarnationHistory.size(), 1U);
    EXPECT_EQ(World.CurrentReincarnationRecord, World.ReincarnationHistory.back());
    for (const RodentType rodent : EnumValues<RodentType>()) {
        EXPECT_EQ(World.IsRodentAvailable(rodent), rodent == RodentType::Mouse);
    }
    ASSERT_EQ(World.NPCs.size(), 21U);
    EXPECT_EQ(World.NPCs.front()->Key, "NPC_RODENT_KING");
    EXPECT_EQ(World.NPCs.back()->Key, "NPC_MAJOR_2");
    // The story state holds the very choices of the characters' names.
    ASSERT_NE(World.StoryState, nullptr);
    const TranslationChoice* kingName = World.NPCs.front()->TranslationState->GetChoice("{King_Name}");
    ASSERT_NE(kingName, nullptr);
    // Compares addresses: the story has to use the same choice object as the character, not one
    // that happens to be equal.
    EXPECT_EQ(World.StoryState->GetChoice("{King_Name}"), kingName);
}

TEST_F(GameWorldStoryTest, CharactersAreFoundByKey) {
    World.CreateNewWorld(0);
    EXPECT_EQ(World.GetNPC("NPC_SON_1"), World.NPCs[3]);
    // An unknown key gives null, and so does a known key once the cast is empty.
    EXPECT_EQ(World.GetNPC("NPC_SON_3"), nullptr);
    World.NPCs.clear();
    EXPECT_EQ(World.GetNPC("NPC_SON_1"), nullptr);
}

TEST_F(GameWorldStoryTest, ReincarnationOpensANewLifeWithANewCast) {
    World.CreateNewWorld(1);
    const auto oldKing = World.NPCs.front();
    const auto oldStory = World.StoryState;
    // The earlier life stays in the history and the new one is added at the end, while the cast
    // and the story state are replaced by new objects.
    World.Reincarnate();
    EXPECT_EQ(World.ReincarnationHistory.size(), 2U);
    EXPECT_EQ(World.CurrentReincarnationRecord, World.ReincarnationHistory.back());
    ASSERT_EQ(World.NPCs.size(), 21U);
    EXPECT_NE(World.NPCs.front(), oldKing);
    EXPECT_NE(World.StoryState, oldStory);
}

TEST_F(GameWorldStoryTest, TheAutoPlayPlanIsMadeOnFirstUse) {
    // Even reading an option creates the plan. It starts switched on and finalized, but with this
    // option off.
    EXPECT_FALSE(World.GetAutoPlayerOption(AutoPlayerOption::AutoSkills));
    ASSERT_NE(World.StrategyPlan, nullptr);
    EXPECT_TRUE(World.StrategyPlan->IsStrategyModeOn);
    EXPECT_TRUE(World.StrategyPlan->IsFinalized);
    const StrategyPlan* plan = World.StrategyPlan.get();

    World.SetAutoPlayerOption(AutoPlayerOption::AutoSkills, true);
    EXPECT_TRUE(World.GetAutoPlayerOption(AutoPlayerOption::AutoSkills));
    EXPECT_FALSE(World.GetAutoPlayerOption(AutoPlayerOption::AutoAttack));
    // The same address as before: setting and reading options must keep the plan and not make a
    // new one.
    EXPECT_EQ(&World.GetOrCreateStrategyPlan(), plan);

    // Beyond the plan's flags nothing reads as set and nothing is written.
    const auto outside = static_cast<AutoPlayerOption>(StrategyPlan::AutoPlayOptionCount);
    World.SetAutoPlayerOption(outside, true);
    EXPECT_FALSE(World.GetAutoPlayerOption(outside));
    EXPECT_FALSE(World.GetAutoPlayerOption(static_cast<AutoPlayerOption>(-1)));
}

} // namespace
} // namespace Brindlemoor::Simulation::Testing
