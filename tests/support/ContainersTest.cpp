/*
 * Checks that the ordered containers keep first-insertion order through replacing and erasing, and
 * that the enum helpers work from the Entries table of an EnumInfo specialization. One sample enum
 * has consecutive values and the other sparse flag values, so that mixing up a value with its
 * place in the table shows.
 */
#include "support/EnumInfo.h"
#include "support/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace Brindlemoor {

enum class Colour { Red = 0, Green = 1, Blue = 2 };
// Stands outside the unnamed namespace because C++ wants a specialization in a scope that encloses
// the primary template.
template <> struct EnumInfo<Colour> {
    static constexpr std::array Entries{EnumEntry{Colour::Red, "Red"}, EnumEntry{Colour::Green, "Green"},
                                        EnumEntry{Colour::Blue, "Blue"}};
};
enum class Time { Dawn = 1, Noon = 4, Night = 32 };
template <> struct EnumInfo<Time> {
    static constexpr bool IsFlags = true;
    static constexpr std::array Entries{EnumEntry{Time::Dawn, "Dawn"}, EnumEntry{Time::Noon, "Noon"},
                                        EnumEntry{Time::Night, "Night"}};
};

namespace {

TEST(OrderedMap, KeepsFirstInsertionOrderThroughReplaceAndErase) {
    OrderedMap<std::string, int> map;
    map.Insert("b", 1);
    map.Insert("a", 2);
    map.Insert("c", 3);
    // Replacing "b" keeps its first place. Erasing "a" then moves "c" from place 2 to place 1,
    // where Find must still reach it.
    map.Insert("b", 4);
    ASSERT_TRUE(map.Erase("a"));
    EXPECT_FALSE(map.Erase("a"));
    std::string order;
    for (const auto& [key, value] : map) {
        order += key + std::to_string(value);
    }
    EXPECT_EQ(order, "b4c3");
    ASSERT_NE(map.Find("c"), nullptr);
    EXPECT_EQ(*map.Find("c"), 3);
    map["d"] = 5;
    EXPECT_EQ(map.Items().back().first, "d");
}

TEST(OrderedSet, IgnoresRepeatsAndKeepsOrder) {
    OrderedSet<int> set;
    EXPECT_TRUE(set.Add(3));
    EXPECT_TRUE(set.Add(1));
    EXPECT_FALSE(set.Add(3));
    EXPECT_TRUE(set.Remove(3));
    // After its removal 3 counts as new, so it goes behind 1.
    EXPECT_TRUE(set.Add(3));
    EXPECT_EQ(set.Items(), (std::vector<int>{1, 3}));
}

TEST(EnumInfo, NamesValuesAndArrays) {
    static_assert(EnumCount<Colour>() == 3);
    EXPECT_EQ(EnumName(Colour::Green), "Green");
    EXPECT_EQ(ParseEnum<Colour>("Blue"), Colour::Blue);
    EXPECT_FALSE(ParseEnum<Colour>("blue"));
    EXPECT_FALSE(IsDefined(static_cast<Colour>(7)));
    EnumArray<Time, int> perTime{};
    // Night has the value 32 but is the third entry, so its slot is 2.
    perTime[Time::Night] = 9;
    EXPECT_EQ(perTime[2], 9);
    // 64 has no entry, so the index is the entry count, 3, one past the last slot.
    EXPECT_EQ(EnumIndex(static_cast<Time>(64)), 3U);
}

TEST(EnumInfo, FlagOperators) {
    const Time both = Time::Dawn | Time::Night;
    EXPECT_TRUE(HasFlag(both, Time::Night));
    EXPECT_FALSE(HasFlag(both, Time::Noon));
    // HasFlag wants all the bits asked for: 33 & 5 is 1, not 5.
    EXPECT_FALSE(HasFlag(both, Time::Noon | Time::Dawn));
    EXPECT_EQ(both & ~Time::Dawn, Time::Night);
}

} // namespace
} // namespace Brindlemoor
