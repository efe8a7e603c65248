/*
 * Exercises a fixed-capacity ring buffer whose index 0 is the oldest element. Most checks copy the
 * content out through iteration and compare it in logical order, so they hold wherever the storage
 * currently wraps. They also fix which end gives way when the buffer is full, and how an
 * enumerator reacts when the buffer changes under it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/RingBuffer.h"

namespace fox::core {
namespace {

using Buffer = RingBuffer<std::string>;

std::vector<std::string> Items(const Buffer& b) {
    std::vector<std::string> out;
    for (const std::string& s : b) out.push_back(s);
    return out;
}

using V = std::vector<std::string>;

TEST(RingBufferTest, AddOverwritesTheOldestInsertDropsTheNewest) {
    Buffer b(3);
    for (const char* s : {"a", "b", "c", "d"}) b.Add(s);
    EXPECT_EQ(Items(b), (V{"b", "c", "d"}));
    EXPECT_EQ(b.Count(), 3);
    EXPECT_TRUE(b.IsFull());
    // On a full buffer, inserting before the end pushes out the newest element: b, c, d becomes x,
    // b, c.
    b.Insert(0, "x");
    EXPECT_EQ(Items(b), (V{"x", "b", "c"}));
    // Inserting at index Count acts like Add, so here the oldest element, x, gives way instead.
    b.Insert(3, "y");
    EXPECT_EQ(Items(b), (V{"b", "c", "y"}));
    EXPECT_EQ(b[0], "b");
    EXPECT_EQ(b[2], "y");
}

TEST(RingBufferTest, IndexedWriteInserts) {
    Buffer b(5);
    b.Add("a");
    b.Add("b");
    // Set does not replace: b moves from index 1 to 2 and the count grows to 3.
    b.Set(1, "z");
    EXPECT_EQ(Items(b), (V{"a", "z", "b"}));
    EXPECT_EQ(b.Count(), 3);
}

TEST(RingBufferTest, RemoveAndSearch) {
    Buffer b(4);
    for (const char* s : {"a", "b", "c"}) b.Add(s);
    EXPECT_EQ(b.IndexOf("c"), 2);
    EXPECT_TRUE(b.Contains("b"));
    EXPECT_FALSE(b.Remove("q"));
    // An unsuccessful Remove changes nothing, so a running enumeration goes on.
    auto e = b.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FALSE(b.Remove("q"));
    EXPECT_TRUE(e.MoveNext());

    b.RemoveAt(0);
    EXPECT_EQ(Items(b), (V{"b", "c"}));
    EXPECT_TRUE(b.Remove("c"));
    EXPECT_EQ(Items(b), (V{"b"}));
    EXPECT_EQ(b.IndexOf("a"), -1);
}

TEST(RingBufferTest, WrapsAroundManyTimes) {
    RingBuffer<int> b(3);
    for (int i = 0; i < 1000; ++i) b.Add(i);
    EXPECT_EQ(b[0], 997);
    EXPECT_EQ(b[2], 999);
    // From 997, 998, 999 this leaves 997, 999; the insert makes 997, 42, 999, and adding 1000 to
    // the full buffer drops 997.
    b.RemoveAt(1);
    b.Insert(1, 42);
    b.Add(1000);
    std::vector<int> got;
    for (int v : b) got.push_back(v);
    EXPECT_EQ(got, (std::vector<int>{42, 999, 1000}));
    std::vector<int> copy(5, -1);
    b.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{-1, 42, 999, 1000, -1}));
    // From offset 3 only two of the five slots remain for three elements.
    EXPECT_THROW(b.CopyTo(copy, 3), std::out_of_range);
}

TEST(RingBufferTest, BadArguments) {
    // Caught by hand, since the parameter name and message are checked as well as the type.
    try {
        Buffer b(0);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "capacity");
        EXPECT_NE(std::string(e.what()).find("Must be greater than zero"), std::string::npos);
    }
    Buffer b(2);
    b.Add("a");
    // Index 1 lies within the capacity of 2 but not below the count of 1; the count is the limit.
    EXPECT_THROW(b[1], ArgumentOutOfRangeException);
    EXPECT_THROW(b[-1], ArgumentOutOfRangeException);
    // Insert accepts an index up to Count, here 1, so 2 is the first one refused.
    EXPECT_THROW(b.Insert(2, "x"), ArgumentOutOfRangeException);
    EXPECT_THROW(b.RemoveAt(1), ArgumentOutOfRangeException);
    EXPECT_EQ(Items(b), (V{"a"}));
}

TEST(RingBufferTest, EnumerationSeesChanges) {
    Buffer b(3);
    b.Add("a");
    b.Add("b");
    {
        auto e = b.GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        EXPECT_EQ(e.Current(), "a");
        // A change during enumeration makes the next MoveNext throw, even though the new element
        // would still be ahead.
        b.Add("c");
        EXPECT_THROW(e.MoveNext(), InvalidOperationException);
        EXPECT_THROW(e.Reset(), NotSupportedException);
    }
    {
        auto e = b.GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        b.Clear();
        EXPECT_FALSE(e.MoveNext());  // the index is past the new count: a quiet end
    }
    EXPECT_EQ(b.Count(), 0);
    EXPECT_TRUE(Items(b).empty());
    b.Add("x");
    EXPECT_EQ(Items(b), (V{"x"}));
}

}  // namespace
}  // namespace fox::core
