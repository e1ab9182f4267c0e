/*
 * Pins how random bytes become numbers, that a seeded source repeats itself, and that a Singleton
 * is constructed once under two threads. CryptoRandom takes its bytes from a process-wide source
 * factory, so a test sets the factory first and makes or initializes the generator afterwards. An
 * empty factory brings back the system source.
 */
#include "support/CryptoRandom.h"
#include "support/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace Brindlemoor {
namespace {

// Serves a fixed pattern of bytes, to pin the conversions.
class FixedBytes final : public ByteSource {
public:
    explicit FixedBytes(std::uint8_t value) : Value(value) {}
    void Fill(std::span<std::uint8_t> bytes) override { std::memset(bytes.data(), Value, bytes.size()); }
    std::uint8_t Value;
};

class RandomTest : public ::testing::Test {
protected:
    // Runs even when a test stops early, so that no fixed or seeded source leaks into the next
    // test.
    void TearDown() override { Simulation::CryptoRandom::UseSourceFactory({}); }
    static Simulation::CryptoRandom WithBytes(std::uint8_t value) {
        // The value is captured by copy because the factory outlives this call. The generator is
        // built in the return statement, after the factory is in place.
        Simulation::CryptoRandom::UseSourceFactory([value] { return std::make_shared<FixedBytes>(value); });
        return {};
    }
};

TEST_F(RandomTest, ConversionsOfExtremeBytes) {
    auto high = WithBytes(0xFF);
    // This is 1 - 2^-32, the largest result, so scaling it never reaches an upper bound: times 5
    // it is just under 5 and truncates to 4.
    EXPECT_DOUBLE_EQ(high.NextDouble(), 0.9999999997671694);
    EXPECT_EQ(high.Next(0, 5), 4);
    EXPECT_EQ(high.Next(3, 3), 3);
    EXPECT_EQ(high.Next(), 2147483646);
    // The span of 4294967295 does not fit an int. The minimum is written as a subtraction because
    // 2147483648 is no int literal.
    EXPECT_EQ(high.Next(-2147483647 - 1, 2147483647), 2147483646);
    auto low = WithBytes(0);
    EXPECT_EQ(low.NextDouble(), 0.0);
    EXPECT_EQ(low.Next(-3, 3), -3);
}

TEST_F(RandomTest, RangesAndErrors) {
    Simulation::CryptoRandom random;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(random.Next(0, 1), 0);
        const int value = random.Next(0, 5);
        EXPECT_TRUE(value >= 0 && value < 5);
    }
    EXPECT_THROW((void)Extensions::NextDouble(random, 2, 1), std::invalid_argument);
    EXPECT_EQ(Extensions::NextDouble(random, 2, 2), 2);
    // Among 64 plain random bytes a zero turns up about 22% of the time, so one run may miss a
    // broken filter.
    std::uint8_t bytes[64];
    random.GetNonZeroBytes(bytes);
    for (auto byte : bytes) {
        EXPECT_NE(byte, 0);
    }
}

TEST_F(RandomTest, SeededSourceRepeatsAndSystemSourceDoesNot) {
    auto draw = [] {
        // Initializing again makes the shared generator start afresh from the current factory, so
        // the seeded sequence begins at its first number.
        Managers::RandomManager::Instance().Initialize();
        std::vector<int> values;
        for (int i = 0; i < 8; ++i) {
            values.push_back(Extensions::Rnd().Next(1000000));
        }
        return values;
    };
    Simulation::CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(42); });
    const auto first = draw();
    EXPECT_EQ(draw(), first);
    Simulation::CryptoRandom::UseSourceFactory({});
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, ShuffleOfOneDrawsNothingAndShufflesReachEveryOrder) {
    Simulation::CryptoRandom::UseSourceFactory([] { return std::make_shared<FixedBytes>(0); });
    Managers::RandomManager::Instance().Initialize();
    std::vector<int> one{7};
    Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    Simulation::CryptoRandom::UseSourceFactory({});
    Managers::RandomManager::Instance().Initialize();
    std::set<std::vector<int>> seen;
    // With even odds, 400 shuffles miss one of the 6 orders with a chance below 1e-30.
    for (int i = 0; i < 400; ++i) {
        std::vector<int> list{1, 2, 3};
        Extensions::Shuffle(list);
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 6U);
}

struct Counted : Singleton<Counted> {
    Counted() { ++Constructions; }
    // Atomic, because a faulty Singleton could run the constructor in both threads at once.
    static inline std::atomic<int> Constructions = 0;
};

TEST(Singleton, TwoThreadsGetOneObjectMadeOnce) {
    // Each thread writes a slot of its own, and the joins come before the reads, so no lock is
    // needed.
    Counted* seen[2] = {};
    std::thread a([&] { seen[0] = &Counted::Instance(); });
    std::thread b([&] { seen[1] = &Counted::Instance(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(Counted::Constructions.load(), 1);
}

} // namespace
} // namespace Brindlemoor
