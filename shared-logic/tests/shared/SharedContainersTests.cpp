/*
 * Checks the buffer pool, the bounded queue, the growing buffer and the small helpers for
 * dictionaries, arrays, enumerations and streams against literal expected results. Each test
 * builds its own objects, so none depends on another having run. The pool tests follow a buffer
 * from allocation through its return to its next use, and read ToString to see what the pool kept.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shared-logic/shared/BufferManager.h"
#include "shared-logic/shared/CollectionExtensions.h"
#include "shared-logic/shared/EnumValues.h"
#include "shared-logic/shared/GrowingBuffer.h"
#include "shared-logic/shared/LimitedQueue.h"

namespace fox::shared::test {
// Red and Crimson share the value 1 and Minus is negative: a duplicate to be counted once and a
// value whose place depends on signedness.
enum class Tint : std::int32_t { Red = 1, Crimson = 1, Minus = -1, Green = 2 };
}  // namespace fox::shared::test

// C++ requires this specialization to be declared before anything instantiates
// fox::core::EnumValues for Tint.
template <>
struct fox::core::EnumValues<fox::shared::test::Tint> {
    using E = fox::shared::test::Tint;
    static constexpr std::array Values{E::Red, E::Crimson, E::Minus, E::Green};
};

namespace fox::shared::test {
namespace {

// A bucket length is the smallest 2^k - 1, at least 1, that holds the size: 100 gives 127, while
// 128 no longer fits there and gives 255.
TEST(BufferManagerTest, BucketLengths) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 1},
                                                           {1, 1},
                                                           {2, 3},
                                                           {3, 3},
                                                           {4, 7},
                                                           {100, 127},
                                                           {128, 255},
                                                           {1024, 2047},
                                                           {1000000, 1048575},
                                                           {std::int64_t{1} << 30, 2147483647}};
    for (const auto& [size, length] : cases)
        EXPECT_EQ(BufferManager<int>::BucketLength(size), length) << size;
}

TEST(BufferManagerTest, FreedBufferComesBackZeroedForASmallerRequest) {
    BufferManager<std::uint8_t> pool;
    auto a = pool.AllocBuffer(100);
    ASSERT_EQ(a.size(), 127u);
    a[5] = 9;
    // Taken before the move, because afterwards the storage belongs to the pool and can't be
    // reached through a.
    const auto* data = a.data();
    pool.FreeBuffer(std::move(a));
    EXPECT_EQ(pool.ToString(), "BufferManager reserved(127):\n127: 1");
    // 70 falls in the same bucket of 127 as 100 did, so the same storage returns, with the 9 at
    // index 5 cleared.
    auto b = pool.AllocBuffer(70);
    EXPECT_EQ(b.data(), data);
    EXPECT_EQ(b[5], 0);
}

TEST(BufferManagerTest, LimitIsCheckedOnTheRequestedSize) {
    BufferManager<std::uint8_t> pool(1000);
    try {
        pool.AllocBuffer(1001);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Allocation size 1001 exceeds the limit of 1000");
    }
    // A request of 1000 passes although its bucket of 1023 is above the limit; once freed, the
    // buffer is not kept, hence reserved(0).
    auto big = pool.AllocBuffer(1000);
    EXPECT_EQ(big.size(), 1023u);
    pool.FreeBuffer(std::move(big));
    EXPECT_EQ(pool.ToString(), "BufferManager reserved(0):\n");
    EXPECT_THROW(pool.AllocBuffer(-1), std::invalid_argument);
}

TEST(BufferManagerTest, GuardFreesOnceAndThenRefusesItsObject) {
    BufferManager<std::uint8_t> pool;
    auto guard = pool.AllocBufferGuard(3);
    EXPECT_EQ(guard.Obj().size(), 3u);
    guard.Dispose();
    // The second call must change nothing: a buffer entered twice in the pool could be handed to
    // two owners.
    guard.Dispose();
    EXPECT_EQ(pool.ToString(), "BufferManager reserved(3):\n3: 1");
    EXPECT_THROW(guard.Obj(), std::logic_error);
}

TEST(BufferManagerTest, ResizeKeepsTheStart) {
    BufferManager<int> pool;
    auto a = pool.AllocBuffer(3);
    a[0] = 4;
    // Two elements fit the 3 already there, so the length stays; 5 needs the bucket of 7, and the
    // contents move along.
    auto same = pool.Resize(std::move(a), 2);
    EXPECT_EQ(same.size(), 3u);
    auto grown = pool.Resize(std::move(same), 5);
    EXPECT_EQ(grown.size(), 7u);
    EXPECT_EQ(grown[0], 4);
}

TEST(LimitedQueueTest, DropsTheOldest) {
    LimitedQueue<std::string> queue(2);
    for (const char* s : {"a", "b", "c"}) queue.Enqueue(s);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.Dequeue(), "b");
    EXPECT_EQ(queue.Dequeue(), "c");
    try {
        LimitedQueue<int> bad(0);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Capacity < 1. Use regular Queue.");
    }
}

TEST(GrowingBufferTest, GrowsWithOrWithoutCopy) {
    GrowingBuffer<int> buffer(2);
    buffer.Array()[0] = 7;
    buffer.EnsureSize(4, true);
    EXPECT_EQ(buffer.Array().size(), 4u);
    EXPECT_EQ(buffer.Array()[0], 7);
    // Growing from 4 to 8 this way does not copy, so the 7 is gone.
    EXPECT_EQ(buffer.GetBuffer(8)[0], 0);
    // 6 + 2 ends exactly at the length of 8; 7 + 2 would pass it.
    EXPECT_EQ(buffer.GetSegment(6, 2).size(), 2u);
    EXPECT_THROW(buffer.GetSegment(7, 2), std::out_of_range);
}

TEST(DictFlattenTest, FlattenAndRoughen) {
    EXPECT_TRUE(DictFlattenExtensions::Flatten(rt::OrderedMap<std::string, std::string>{}).empty());
    // The last key has no value after it and is dropped.
    auto dict = DictFlattenExtensions::Roughen(std::vector<std::string>{"k1", "v1", "k2"});
    ASSERT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict.at("k1"), "v1");
    // The pairs are (1, 2), (3, 4), (1, 5): the repeated key takes the new value but keeps its
    // first place.
    auto repeated = DictFlattenExtensions::Roughen(std::vector<int>{1, 2, 3, 4, 1, 5});
    EXPECT_EQ(repeated.at(1), 5);
    EXPECT_EQ(DictFlattenExtensions::Flatten(repeated), (std::vector<int>{1, 5, 3, 4}));
}

TEST(ArrayExtensionsTest, IndexOf) {
    const std::vector<int> v{3, 1, 4, 1};
    EXPECT_EQ(ArrayExtensions::IndexOf(v, 1), 1);
    EXPECT_EQ(ArrayExtensions::IndexOf(v, 9), -1);
    EXPECT_EQ(ArrayExtensions::IndexOf(v, [](int x) { return x > 3; }), 2);
}

TEST(EnumValuesTest, DistinctValuesAscendingAsUnsigned) {
    EXPECT_EQ(EnumValues<Tint>::Count(), 3);
    // Read as unsigned, -1 is 4294967295 and sorts last.
    EXPECT_EQ(EnumValues<Tint>::Values(), (std::vector<Tint>{Tint::Red, Tint::Green, Tint::Minus}));
}

TEST(StreamExtensionsTest, ReadAllCollectsEveryByte) {
    std::istringstream in(std::string(3000, 'x'));
    auto all = StreamExtensions::ReadAll(in);
    EXPECT_GE(all.size(), 3000u);
    EXPECT_EQ(all[2999], 'x');
}

}  // namespace
}  // namespace fox::shared::test
