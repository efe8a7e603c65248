/*
 * Pins down the shuffle and random pick helpers. Seeded shuffles are compared with exact orders,
 * because a seed must give the same result on each run. Unseeded calls have no predictable order,
 * so those tests check only the contents or the range of the result.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/utils/CollectionsExtension.h"
#include "engine/math/Random.h"

namespace fox::core {
namespace {

using Letters = std::vector<std::string>;

// Worked by hand from the generator's first draws for seeds 0 and 1 (see the runtime's tests):
// seed 0 draws 0.7262, 0.8173, 0.7680 -> k = 2, 2, 1; seed 1 draws 0.2487, 0.1107, 0.4670 -> 0, 0, 0.
TEST(CollectionsExtensionTest, SeededShuffleFollowsTheGenerator) {
    Letters a{"a", "b", "c", "d"};
    // The swaps go from the last position down: k = 2 swaps c and d, then 2 and 1 each swap an
    // element with itself.
    EXPECT_EQ(CollectionsExtension::Shuffle(a, 0), (Letters{"a", "b", "d", "c"}));
    Letters b{"a", "b", "c", "d"};
    // With k = 0 each time the first element trades places with positions 3, 2 and 1: dbca, cbda,
    // bcda.
    EXPECT_EQ(CollectionsExtension::Shuffle(b, 1), (Letters{"b", "c", "d", "a"}));
}

TEST(CollectionsExtensionTest, SeededShuffleIsReproducibleAndSignBlind) {
    std::vector<int> base(50);
    std::iota(base.begin(), base.end(), 0);
    for (int32_t seed : {7, 638400000, INT32_MAX}) {
        std::vector<int> x = base, y = base, z = base;
        CollectionsExtension::Shuffle(x, seed);
        CollectionsExtension::Shuffle(y, seed);
        CollectionsExtension::Shuffle(z, -seed);
        EXPECT_EQ(x, y);
        EXPECT_EQ(x, z);
        EXPECT_NE(x, base);
    }
    std::vector<int> min = base, max = base;
    // INT32_MIN has no positive int32 counterpart, so it is expected to behave as INT32_MAX.
    CollectionsExtension::Shuffle(min, INT32_MIN);
    CollectionsExtension::Shuffle(max, INT32_MAX);
    EXPECT_EQ(min, max);
}

TEST(CollectionsExtensionTest, ShortListsAreLeftAlone) {
    std::vector<int> empty, one{9};
    EXPECT_TRUE(CollectionsExtension::Shuffle(empty, 3).empty());
    EXPECT_EQ(CollectionsExtension::Shuffle(one, 3), std::vector<int>{9});
    EXPECT_EQ(CollectionsExtension::Shuffle(one), std::vector<int>{9});
}

TEST(CollectionsExtensionTest, UnseededShuffleKeepsTheElements) {
    std::vector<int> v(20);
    std::iota(v.begin(), v.end(), 0);
    CollectionsExtension::Shuffle(v);
    // Sorting a copy shows that no element was lost or doubled, whatever the order.
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
}

TEST(CollectionsExtensionTest, RandomElement) {
    std::vector<int> v{4, 5, 6};
    for (int i = 0; i < 20; ++i) {
        const int e = CollectionsExtension::RandomElement(v);
        EXPECT_TRUE(e >= 4 && e <= 6);
    }
    std::vector<int> empty;
    // An empty list has nothing to return, so it throws rather than giving a default value.
    EXPECT_THROW(CollectionsExtension::RandomElement(empty), std::out_of_range);
}

}  // namespace
}  // namespace fox::core
