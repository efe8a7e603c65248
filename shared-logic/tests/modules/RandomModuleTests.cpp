/*
 * Pins the random module to exact numbers: the sequence of seeds, the decimal quotient a draw
 * gives, and the integers, bytes, elements and weighted choices made from it. The seed in the
 * module's state is what a draw moves on, so a test sets it, draws, and reads it back to count the
 * draws. The expected seeds fit next = (seed * 9301 + 49297) % 233280, and the drawn value is next
 * / 233280, so it stays below 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/modules/random/RandomModule.h"

namespace fox::shared {
namespace {

// The seed is written through State() after SetState, so it lands in the object the module holds.
RandomModule WithSeed(int32_t seed) {
    RandomModule m;
    m.SetState(std::make_shared<RandomModuleState>());
    m.State()->RandomSeed = seed;
    return m;
}

TEST(RandomModuleTest, SequenceFromSeedZero) {
    const std::array<int32_t, 5> seeds{49297, 165494, 127551, 172348, 191165};
    const std::array<int32_t, 5> hundred{21, 70, 54, 73, 81};
    const std::array<int32_t, 5> ten{2, 7, 5, 7, 8};
    // Three generators from one seed, since a draw moves the seed of its module: with one shared
    // module the integer checks would see later values. Second step: 165494 / 233280 = 0.7094,
    // which gives 70 of 100 and 7 of 10, cut down and not rounded.
    RandomModule a = WithSeed(0), b = WithSeed(0), c = WithSeed(0);
    for (size_t i = 0; i < seeds.size(); ++i) {
        const rt::Decimal value = a.Random();
        EXPECT_EQ(a.State()->RandomSeed, seeds[i]);
        EXPECT_EQ(value, rt::Decimal(seeds[i]) / rt::Decimal(233280));
        EXPECT_EQ(b.RandomInt(100), hundred[i]);
        EXPECT_EQ(c.RandomInt(10), ten[i]);
    }
}

TEST(RandomModuleTest, DecimalQuotients) {
    RandomModule m = WithSeed(0);
    EXPECT_EQ(m.Random().ToString(), "0.2113211591220850480109739369");

    // 77760 / 233280 is a third: 28 threes, so three times it stays below 1.
    RandomModule third = WithSeed(100403);
    EXPECT_EQ(third.Random().ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ(third.State()->RandomSeed, 77760);
    RandomModule third_int = WithSeed(100403);
    // 0.333...3 * 3 is 0.999...9, which is cut to 0; an exact third would give 1.
    EXPECT_EQ(third_int.RandomInt(3), 0);
}

// 233279 * 9301 is 2169727979, above the int32 maximum of 2147483647, so the product needs a wider
// type.
TEST(RandomModuleTest, LargestSeedAdvancesWithoutOverflow) {
    RandomModule m = WithSeed(233279);
    m.Random();
    EXPECT_EQ(m.State()->RandomSeed, 39996);
}

TEST(RandomModuleTest, RangesAndDrawCounts) {
    RandomModule m = WithSeed(0);
    EXPECT_EQ(m.RandomInt(1, 1), 1);
    // A range with a single possible result still costs a draw, and so does RandomInt(0) below.
    EXPECT_EQ(m.State()->RandomSeed, 49297);
    EXPECT_EQ(m.RandomInt(0), 0);
    EXPECT_EQ(m.State()->RandomSeed, 165494);

    RandomModule bytes = WithSeed(0);
    std::array<uint8_t, 4> data{};
    bytes.RandomBytes(data);
    EXPECT_EQ(bytes.State()->RandomSeed, 172348);  // four draws
    // The scale is 255, not 256: 0.2113 * 255 = 53.9 gives 53, where 256 would give 54. So a byte
    // of 255 can't come out, which the loop below checks.
    EXPECT_EQ(data, (std::array<uint8_t, 4>{53, 180, 139, 188}));
    bytes.RandomBytes(std::span<uint8_t>());
    EXPECT_EQ(bytes.State()->RandomSeed, 172348);

    RandomModule values = WithSeed(0);
    for (int i = 0; i < 200; ++i) {
        // With the larger bound first, the result starts at 5 and spans the distance of 2 upwards.
        const rt::Decimal d = values.RandomDecimal(5, 3);
        EXPECT_GE(d, rt::Decimal(5));
        EXPECT_LT(d, rt::Decimal(7));
        const float f = values.RandomFloat(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        std::array<uint8_t, 1> b{};
        values.RandomBytes(b);
        EXPECT_NE(b[0], 255);
    }
    RandomModule negative = WithSeed(0);
    // The offset is cut before the lower bound is added; cutting -10 + 4.2 = -5.8 toward zero
    // would give -5 instead of -6.
    EXPECT_EQ(negative.RandomInt(-10, 10), -10 + 4);  // 0.2113 * 20 = 4.2
}

TEST(RandomModuleTest, InitialSeedFromPlayerIdBytes) {
    // Bytes 12..15 of the standard byte order are the last four of the text form.
    const rt::Guid positive = rt::Guid::Parse("00000000-0000-0000-0000-000040e20100");  // 0x0001e240 = 123456
    EXPECT_EQ(RandomModule::InitialSeed(positive), 123456);
    const rt::Guid large = rt::Guid::Parse("00000000-0000-0000-0000-0000ffffff7f");  // int32 max
    EXPECT_EQ(RandomModule::InitialSeed(large), 2147483647 % 233280);
    // The magnitude 2147483648 does not fit in int32, so this case needs 64-bit arithmetic; the
    // seed comes out as 141248 and not negative.
    const rt::Guid negative = rt::Guid::Parse("00000000-0000-0000-0000-000000000080");  // int32 min
    EXPECT_EQ(RandomModule::InitialSeed(negative), 2147483648LL % 233280);

    RandomModule m;
    // The default state takes its seed from PlayerId, so the id has to be set first.
    m.PlayerId = positive;
    EXPECT_EQ(m.MakeDefaultStatePriority(), 1000);
    m.MakeDefaultState();
    EXPECT_EQ(m.State()->RandomSeed, 123456);
}

TEST(RandomModuleTest, StateRoundTripsAsOneElementArray) {
    RandomModule m = WithSeed(191165);
    const std::vector<uint8_t> bytes = m.SerializedState();
    // 0x91 opens an array of one, 0xce a big-endian 32-bit unsigned number: 0x0002eabd = 191165.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x91, 0xce, 0x00, 0x02, 0xea, 0xbd}));
    RandomModule other;
    other.SerializedState(bytes);
    EXPECT_EQ(other.State()->RandomSeed, 191165);
    auto raw = std::dynamic_pointer_cast<RandomModuleState>(m.RawState());
    ASSERT_NE(raw, nullptr);
    raw->RandomSeed = 1;
    EXPECT_EQ(m.State()->RandomSeed, 191165);  // a copy
}

TEST(RandomModuleTest, WeightedChoice) {
    // The weights sum to 4 and the target is rnd * 4: 0.2499 gives 0.9996, below 1, so a; 0.9999
    // gives 3.9996, so c; 1 gives 4, which is below no running sum, so nothing is chosen.
    const std::vector<std::pair<std::string, int>> items{{"a", 1}, {"b", 0}, {"c", 3}};
    auto weight = [](const std::pair<std::string, int>& p) { return p.second; };
    auto pick = [&](const char* rnd) {
        auto chosen = RandomModule::ChooseByPredefinedRandom(items, weight, rt::Decimal::Parse(rnd));
        return chosen ? chosen->first : std::string("none");
    };
    EXPECT_EQ(pick("0"), "a");
    EXPECT_EQ(pick("0.2499"), "a");
    EXPECT_EQ(pick("0.25"), "c");  // target 1 is not below a's weight; b's weight 0 never wins
    EXPECT_EQ(pick("0.9999"), "c");
    EXPECT_EQ(pick("1"), "none");
    const std::vector<std::pair<std::string, int>> empty;
    EXPECT_FALSE(RandomModule::ChooseByPredefinedRandom(empty, weight, rt::Decimal::Zero).has_value());

    RandomModule m = WithSeed(0);  // first draw 0.2113...: "a"
    EXPECT_EQ(m.ChooseByRandom(items, weight)->first, "a");
    EXPECT_EQ(m.ChooseByRandom(items, weight)->first, "c");  // 0.709...
    const std::vector<int> list{10, 20, 30};
    RandomModule e = WithSeed(0);
    EXPECT_EQ(e.RandomElement(list), 10);  // 0.2113 * 3 = 0.63
    EXPECT_THROW(e.RandomElement(std::vector<int>{}), std::out_of_range);
}

}  // namespace
}  // namespace fox::shared
