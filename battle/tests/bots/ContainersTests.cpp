/*
 * Pins down the small containers that the bot code is built on: tables indexed by unit id or by
 * enumeration value, the shuffle, the blackboard's value holders and the lists with an owner id.
 * Two rules come up repeatedly. An index outside a table is logged as an error and refused rather
 * than written, and a seeded shuffle must use up an exact number of draws so that its results can
 * be repeated.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/containers/BlackBoardValues.h"
#include "battle/common/containers/EnumTMap.h"
#include "battle/common/containers/MappedIntArray.h"
#include "battle/common/containers/MappedList.h"
#include "battle/common/containers/RandomUtils.h"
#include "core/logging/ScopedCaptureLog.h"

namespace fox::battle {
// Values run from 0 to 17 without gaps, so 18 is the first value outside.
enum class EighteenNames : std::uint8_t {
    N0,
    N1,
    N2,
    N3,
    N4,
    N5,
    N6,
    N7,
    N8,
    N9,
    N10,
    N11,
    N12,
    N13,
    N14,
    N15,
    N16,
    N17
};
}  // namespace fox::battle

// Lists the names for the map, which takes its size from here. The specialisation must come before
// the first use of EnumTMap with this enumeration, and a new name has to be added in both places.
template <>
struct fox::core::EnumValues<fox::battle::EighteenNames> {
    using E = fox::battle::EighteenNames;
    static constexpr std::array Values{E::N0, E::N1,  E::N2,  E::N3,  E::N4,  E::N5,  E::N6,  E::N7,  E::N8,
                                       E::N9, E::N10, E::N11, E::N12, E::N13, E::N14, E::N15, E::N16, E::N17};
};

namespace fox::battle {
namespace {

// The slot is id / 10, so 10 to 19 all land in slot 1 and each write replaces the one before.
// Three slots cover the ids 0 to 29.
TEST(MappedIntArrayTest, UnitIdsOfOneClientShareItsSlot) {
    MappedIntArray<int> table(3);
    for (int id = 10; id <= 19; ++id) {
        ASSERT_TRUE(table.Set(id, id));
        EXPECT_EQ(table[10], id);
    }
    EXPECT_EQ(table.Data()[1], 19);
    EXPECT_EQ(table.Data()[0], 0);
    EXPECT_EQ(table.Data()[2], 0);
    table.Clear();
    EXPECT_EQ(table[15], 0);
}

TEST(MappedIntArrayTest, IdsOutsideTheTableReadEmptyAndAreNotWritten) {
    struct Case {
        int id;
        int slot;
    };
    // -1 to -9 truncate to slot 0 but are no unit: refused like the rest.
    for (Case c :
         {Case{37, 3}, Case{30, 3}, Case{-1, 0}, Case{-9, 0}, Case{-10, -1}, Case{1000000, 100000}}) {
        SCOPED_TRACE(c.id);
        // A new capture in each round, so that the count below starts from zero for each id.
        core::ScopedCaptureLog log;
        MappedIntArray<std::shared_ptr<std::string>> table(3);
        EXPECT_EQ(table[c.id], nullptr);
        EXPECT_FALSE(table.Set(c.id, std::make_shared<std::string>("x")));
        EXPECT_EQ(table.Find(c.id), nullptr);
        for (const auto& slot : table.Data()) EXPECT_EQ(slot, nullptr);
        // One error each from the index operator, Set and Find: reads report a bad id just as
        // writes do.
        ASSERT_EQ(log->Count(engine::LogType::Error), 3u);
        EXPECT_TRUE(log->Contains(engine::LogType::Error, "unit id <b>" + std::to_string(c.id) +
                                                              "</b> (slot " + std::to_string(c.slot) + ")"));
        EXPECT_TRUE(log->Contains(engine::LogType::Error, "table of <b>3</b> slots"));
    }
}

// 19 and 11 both fall in slot 1, the last of two, while 9 falls in slot 0. Contains tells whether
// an id fits the table, not whether it was written: nothing was stored for 0.
TEST(MappedIntArrayTest, BoolFlagsAndTheLastSlot) {
    MappedIntArray<bool> flags(2);
    EXPECT_TRUE(flags.Set(19, true));
    EXPECT_TRUE(flags[11]);
    EXPECT_FALSE(flags[9]);
    EXPECT_TRUE(flags.Contains(0));
    EXPECT_FALSE(flags.Contains(-1));
}

TEST(EnumTMapTest, OneSlotPerName) {
    EnumTMap<EighteenNames, int> map;
    EXPECT_EQ(map.Map().size(), 18u);
    EXPECT_TRUE(map.Set(EighteenNames::N0, 5));
    EXPECT_TRUE(map.Set(EighteenNames::N17, 7));
    EXPECT_EQ(map.Map()[0], 5);
    EXPECT_EQ(map.Map()[17], 7);
    EXPECT_EQ(map[EighteenNames::N17], 7);
}

TEST(EnumTMapTest, ValueOutsideTheEnumerationIsLoggedAndRefused) {
    core::ScopedCaptureLog log;
    EnumTMap<EighteenNames, std::shared_ptr<int>> map;
    // The enumeration has a fixed underlying type, so a value without a name, as can arrive from
    // the wire, is still valid to hold and has to be checked by the map.
    const auto wire = static_cast<EighteenNames>(18);
    EXPECT_EQ(map[wire], nullptr);
    EXPECT_FALSE(map.Set(wire, std::make_shared<int>(1)));
    EXPECT_EQ(log->Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "value <b>18</b> is outside the enumeration of <b>18</b>"));
}

// A draw for an empty or one-item list would change nothing in the list, but it would shift the
// results of later shuffles from the same seed.
TEST(RandomUtilsTest, ShortListsDrawNoNumber) {
    for (std::size_t count : {0u, 1u}) {
        RandomUtils::Seed(42);
        std::vector<int> list(count, 9);
        EXPECT_EQ(&RandomUtils::Shuffle(list), &list);
        EXPECT_EQ(list, std::vector<int>(count, 9));
        // The generator is where a fresh one of the seed starts.
        EXPECT_EQ(RandomUtils::rng().Next(), rt::Random(42).Next());
    }
}

TEST(RandomUtilsTest, SeededShufflesRepeatAndFollowTheDraws) {
    const std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7};
    RandomUtils::Seed(7);
    std::vector<int> first = items;
    RandomUtils::Shuffle(first);
    RandomUtils::Seed(7);
    std::vector<int> second = items;
    RandomUtils::Shuffle(second);
    EXPECT_EQ(first, second);

    // From the back: n = 8 .. 2, swap n − 1 with a draw in [0, n).
    rt::Random draws(7);
    std::vector<int> expected = items;
    // Eight items take seven draws. The first swaps index 7 with a draw from 0 to 7, the last
    // swaps index 1 with a draw from 0 to 1. Another order or range would still shuffle, but would
    // give other results for the seed.
    for (int n = 8; n > 1; --n) std::swap(expected[draws.Next(n)], expected[n - 1]);
    EXPECT_EQ(first, expected);
}

// Both holders carry an int, yet they are unrelated types behind the same interface. The cast to
// the wrong one gives null, which is how a blackboard can tell a struct slot from a class slot.
TEST(BlackBoardValuesTest, KindIsPartOfTheValue) {
    std::shared_ptr<IBlackBoardValue> structValue = std::make_shared<StructValue<int>>(3);
    std::shared_ptr<IBlackBoardValue> classValue = std::make_shared<ClassValue<int>>(3);
    EXPECT_NE(std::dynamic_pointer_cast<StructValue<int>>(structValue), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<StructValue<int>>(classValue), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ClassValue<int>>(classValue)->Value, 3);
    EXPECT_NE(rt::TypeOf<StructValue<int>>(), rt::TypeOf<ClassValue<int>>());
}

TEST(MappedListTest, StartsEmptyWithItsOwner) {
    MappedList<int> list(21);
    MappedSet<int> set(22);
    EXPECT_EQ(list.Id, 21);
    EXPECT_TRUE(list.List.empty());
    EXPECT_EQ(set.Id, 22);
    EXPECT_TRUE(set.List.empty());
}

}  // namespace
}  // namespace fox::battle
