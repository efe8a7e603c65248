/*
 * Checks that a seeded Random repeats a fixed sequence and that its range, double and byte draws
 * keep to their bounds. Literal first draws for two seeds reveal a change in seeding or stepping.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "runtime/Random.h"

namespace fox::rt {
namespace {

// First draws of the original runtime's generator for a few seeds.
TEST(RandomTest, SeededSequencesMatchTheOriginal) {
    Random zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);
    Random one(1);
    EXPECT_EQ(one.Next(), 534011718);
    EXPECT_EQ(one.Next(), 237820880);
    EXPECT_EQ(one.Next(), 1002897798);
}

TEST(RandomTest, NegativeAndExtremeSeedsSeedLikeTheirMagnitude) {
    for (int32_t s : {5, 123456789, INT32_MAX}) {
        Random a(s), b(-s);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next()) << s;
    }
    // INT32_MIN has no positive counterpart in 32 bits, so it must seed like INT32_MAX; negating
    // it in the loop above would overflow.
    Random min(INT32_MIN), max(INT32_MAX);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(min.Next(), max.Next());
}

TEST(RandomTest, RangesAndBytes) {
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = r.Next(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        const int32_t w = r.Next(-5, 5);
        ASSERT_GE(w, -5);
        ASSERT_LT(w, 5);
        // This range is wider than int32_t can count, so its width must be computed in a larger
        // type.
        const int32_t big = r.Next(INT32_MIN, INT32_MAX);
        ASSERT_LT(big, INT32_MAX);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // An empty range returns its lower bound, whereas a negative or reversed one throws.
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(3, 3), 3);
    EXPECT_THROW(r.Next(-1), std::invalid_argument);
    EXPECT_THROW(r.Next(2, 1), std::invalid_argument);

    // Bytes are draws modulo 256: the same seed gives the draws' low bytes.
    Random a(42), b(42);
    std::array<uint8_t, 16> bytes{};
    a.NextBytes(bytes);
    for (uint8_t byte : bytes) EXPECT_EQ(byte, static_cast<uint8_t>(b.Next() % 256));
}

}  // namespace
}  // namespace fox::rt
