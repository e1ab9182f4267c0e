/*
 * Checks the catalogue of 380 vice definitions and the random lists drawn from it. Each test
 * installs a seeded byte source and initialises the managers again, so the draws repeat from run
 * to run. A definition's index tells its content: the index divided by 20 is its kind, and the
 * remainder plus one is its level, worth 1.5 each. The draw tests build on this by passing
 * overcome indices that shrink the pool until the result can be worked out by hand.
 */
#include "rules/ViceManager.h"

#include "simulation/quests/QuestRuleSources.h"
#include "support/CryptoRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

class ViceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory is set before the managers are initialised, so that a source they ask for
        // while starting is already the seeded one.
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(77); });
        RandomManager::Instance().Initialize();
        ViceManager::Instance().Initialize();
    }
    // The factory is set through a static function and would otherwise stay in place for later
    // tests of the same process.
    void TearDown() override { CryptoRandom::UseSourceFactory({}); }
    static ViceManager& Vices() { return ViceManager::Instance(); }
};

TEST_F(ViceManagerTest, CatalogueHoldsTwentyLevelsOfEachKind) {
    const auto& definitions = Vices().ViceDefinitions;
    ASSERT_EQ(definitions.size(), 380U);
    EXPECT_EQ(Vices().MinVicesToSelect, 5);
    EXPECT_EQ(Vices().MaxVicesToSelect, 10);
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        EXPECT_EQ(definitions[i].Index, static_cast<int>(i));
        // Index 45, for example, is kind 45 / 20 = 2 at level 45 % 20 + 1 = 6, so its amount is 6
        // * 1.5 = 9. Multiples of 1.5 this small are exact in a double, which allows the plain
        // comparison.
        EXPECT_EQ(definitions[i].ViceDamage, static_cast<ViceDamage>(i / 20));
        EXPECT_EQ(definitions[i].MinAmount, static_cast<double>(i % 20 + 1) * 1.5);
        EXPECT_EQ(definitions[i].MaxAmount, definitions[i].MinAmount);
    }
    EXPECT_EQ(definitions[19].MinAmount, 30);
    EXPECT_EQ(definitions[20].ViceDamage, ViceDamage::VitalityPercentage);
    EXPECT_EQ(definitions[379].ViceDamage, ViceDamage::CraftMaterialFindChance);
    ASSERT_TRUE(QuestRuleSources::Instance().ViceDefinitionCount);
    EXPECT_EQ(QuestRuleSources::Instance().ViceDefinitionCount(), 380U);
}

TEST_F(ViceManagerTest, DrawsDistinctDefinitionsOrderedByAmount) {
    // Even rounds ask for exactly three; odd rounds give no count and must get between the minimum
    // of 5 and the maximum of 10.
    for (int draw = 0; draw < 200; ++draw) {
        const auto vices =
            Vices().GetRandomListOfVices({}, draw % 2 == 0 ? std::optional<int>{3} : std::nullopt);
        const std::size_t expected = vices.size();
        EXPECT_TRUE(draw % 2 == 0 ? expected == 3 : expected >= 5 && expected <= 10);
        std::set<int> indices;
        for (std::size_t i = 0; i < vices.size(); ++i) {
            indices.insert(vices[i].Index);
            EXPECT_FALSE(vices[i].Overcome);
            EXPECT_EQ(vices[i].ViceDamage, static_cast<ViceDamage>(vices[i].Index / 20));
            EXPECT_EQ(vices[i].Amount,
                      Vices().ViceDefinitions[static_cast<std::size_t>(vices[i].Index)].MinAmount);
            if (i > 0) {
                EXPECT_LE(vices[i - 1].Amount, vices[i].Amount);
            }
        }
        EXPECT_EQ(indices.size(), vices.size());
    }
}

TEST_F(ViceManagerTest, EqualAmountsKeepTheOrderOfDrawing) {
    // Only the 4.5 % definitions of the first two kinds are left.
    std::vector<int> overcome(380);
    std::iota(overcome.begin(), overcome.end(), 0);
    // Erases by value, not by position: 2 and 22 are level 3 of kinds 0 and 1, each 3 * 1.5 = 4.5.
    std::erase(overcome, 2);
    std::erase(overcome, 22);
    std::set<std::vector<int>> orders;
    for (int n = 0; n < 40; ++n) {
        // Five are asked for but two are left: the list comes out shorter, with no repeats to fill
        // it.
        const auto vices = Vices().GetRandomListOfVices(overcome, 5);
        ASSERT_EQ(vices.size(), 2U);
        EXPECT_EQ(vices[0].Amount, 4.5);
        orders.insert({vices[0].Index, vices[1].Index});
    }
    // Sorting does not put them in index order: both orders of drawing survive.
    EXPECT_EQ(orders.size(), 2U);
}

TEST_F(ViceManagerTest, OvercomeAndEmptyDraws) {
    std::vector<int> allButLast(379);
    std::iota(allButLast.begin(), allButLast.end(), 0);
    const auto last = Vices().GetRandomListOfVices(allButLast, 4);
    ASSERT_EQ(last.size(), 1U);
    EXPECT_EQ(last[0].Index, 379);
    EXPECT_EQ(last[0].Amount, 30);
    // A count of zero or less gives an empty list, and so does an exhausted catalogue below, where
    // the usual minimum of 5 does not apply.
    EXPECT_TRUE(Vices().GetRandomListOfVices({}, 0).empty());
    EXPECT_TRUE(Vices().GetRandomListOfVices({}, -2).empty());
    allButLast.push_back(379);
    EXPECT_TRUE(Vices().GetRandomListOfVices(allButLast).empty());
}

TEST_F(ViceManagerTest, ListMayHoldOneKindAtSeveralLevels) {
    // Every definition but those of strength: a full draw is all strength, and may add up past 100 %.
    std::vector<int> others(360);
    std::iota(others.begin(), others.end(), 20);
    const auto vices = Vices().GetRandomListOfVices(others, 20);
    ASSERT_EQ(vices.size(), 20U);
    double total = 0;
    for (const Vice& vice : vices) {
        EXPECT_EQ(vice.ViceDamage, ViceDamage::StrenghtPercentage);
        total += vice.Amount;
    }
    // The sum of levels 1 to 20 is 210, and 210 * 1.5 = 315.
    EXPECT_EQ(total, 315);
}

} // namespace
} // namespace Brindlemoor::Managers
