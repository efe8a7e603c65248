/*
 * Covers a group of small independent helpers: index searches, loops, a comparer built from
 * functions, a pair type, dirty flags, stream reading and graph depth. Each test builds its own
 * data, and most of the cases concern the edges, such as empty input, null pointers, ties and NaN.
 * The dirty-flag tests call static functions, so they use newly made objects and look flags up by
 * object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/utils/ArrayExtensions.h"
#include "core/utils/BinaryUtils.h"
#include "core/utils/DirtyExtensions.h"
#include "core/utils/FuncEqualityComparer.h"
#include "core/utils/GraphInfo.h"
#include "core/utils/InvalidOperationException.h"
#include "core/utils/LinqExtensions.h"
#include "core/utils/Tuple.h"

namespace fox::core {
namespace {

TEST(LinqExtensionsTest, IndexSearches) {
    const std::vector<float> keys{1, 5, 5};
    auto id = [](float v) { return v; };
    // Both fives are the maximum; a tie goes to the first index.
    EXPECT_EQ(LinqExtensions::FindMaxIndex(keys, id), 1);
    EXPECT_EQ(LinqExtensions::FindMinIndex(keys, id), 0);
    // An empty list also gives 0, so callers must check for emptiness before using the result as
    // an index.
    EXPECT_EQ(LinqExtensions::FindMaxIndex(std::vector<float>{}, id), 0);
    const float inf = std::numeric_limits<float>::infinity();
    // NaN compares false with everything, so it never displaces the 3.
    EXPECT_EQ(LinqExtensions::FindMaxIndex(std::vector<float>{3, -inf, std::nanf("")}, id), 0);
    EXPECT_EQ(LinqExtensions::FindMaxIndex(std::vector<float>{-inf, -inf}, id), 0);
    EXPECT_EQ(LinqExtensions::FindMax(keys, id), 5);
    // Unlike the index searches, the value searches have nothing to return for an empty list and
    // throw.
    EXPECT_THROW(LinqExtensions::FindMin(std::vector<float>{}, id), std::out_of_range);
    EXPECT_EQ(LinqExtensions::FirstIndex(keys, [](float v) { return v > 2; }), 1);
    EXPECT_EQ(LinqExtensions::FirstIndex(keys, [](float v) { return v > 9; }), -1);

    std::vector<int> ints;
    EXPECT_TRUE(LinqExtensions::IsNullOrEmpty(ints));
    // The cast gives the null pointer an element type, which a bare nullptr lacks.
    EXPECT_TRUE(LinqExtensions::IsNullOrEmpty(static_cast<std::vector<int>*>(nullptr)));
    ints.push_back(1);
    EXPECT_FALSE(LinqExtensions::IsNullOrEmpty(ints));
    std::shared_ptr<std::vector<int>> none;
    EXPECT_TRUE(LinqExtensions::IsNullOrEmpty(none));

    int sum = 0;
    LinqExtensions::ForEach(ints, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 1);
}

TEST(ArrayExtensionsTest, LoopsAndMissingArguments) {
    std::vector<int> v{1, 2, 3};
    int sum = 0;
    // The sum is 1*0 + 2*1 + 3*2 = 8, so indexes start at 0. Spelling out std::function selects
    // the form that also receives the index.
    ArrayExtensions::ForEach(&v,
                             std::function<void(int&, int32_t)>([&](int& e, int32_t i) { sum += e * i; }));
    EXPECT_EQ(sum, 8);
    EXPECT_THROW(ArrayExtensions::ForEach(static_cast<std::vector<int>*>(nullptr),
                                          std::function<void(int&)>([](int&) {})),
                 std::invalid_argument);
    std::vector<int32_t> seen;
    ArrayExtensions::For(3, [&](int32_t i) { seen.push_back(i); });
    // A negative count runs the body zero times, so seen keeps just the values of the first loop.
    ArrayExtensions::For(-2, [&](int32_t i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_THROW(ArrayExtensions::For(1, nullptr), std::invalid_argument);
}

TEST(FuncEqualityComparerTest, OneFunctionHashesEverythingToZero) {
    FuncEqualityComparer<std::string> byLength(
        [](const std::string& a, const std::string& b) { return a.size() == b.size(); });
    // With only an equality function no matching hash can be worked out. A constant keeps the rule
    // that equal items hash alike, at the price of putting all of them in one bucket.
    EXPECT_EQ(byLength.GetHashCode("abc"), 0);
    EXPECT_EQ(byLength.GetHashCode("z"), 0);
    EXPECT_TRUE(byLength.Equals("abc", "xyz"));
    // The comparer serves as both hasher and equality test, so cd counts as a duplicate of ab
    // because their lengths match.
    std::unordered_set<std::string, FuncEqualityComparer<std::string>, FuncEqualityComparer<std::string>> set(
        8, byLength, byLength);
    set.insert("ab");
    EXPECT_FALSE(set.insert("cd").second);

    FuncEqualityComparer<int> withHash([](int a, int b) { return a == b; }, [](int v) { return v * 2; });
    EXPECT_EQ(withHash.GetHashCode(21), 42);
}

TEST(TupleTest, EqualityHashAndText) {
    Tuple<int, int> a(1, 2), b(1, 2), c(2, 1);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.ToString(), "1,2");
    // The placeholders are numbered from 0, so this format swaps the two items.
    EXPECT_EQ(a.ToString("{1}-{0}", rt::Culture::Invariant()), "2-1");
    // Null items must be hashed without being dereferenced, and they contribute 0.
    Tuple<std::shared_ptr<int>, std::shared_ptr<int>> empty(nullptr, nullptr);
    EXPECT_EQ(empty.GetHashCode(), 0);
}

TEST(DirtyExtensionsTest, FlagsPerObject) {
    auto a = std::make_shared<int>(1);
    // Holds the same value as a on purpose: flags belong to the object, not to what it contains.
    auto b = std::make_shared<int>(1);
    EXPECT_FALSE(DirtyExtensions::IsDirty(a));
    DirtyExtensions::SetDirty(a);
    EXPECT_TRUE(DirtyExtensions::IsDirty(a));
    EXPECT_FALSE(DirtyExtensions::IsDirty(b));
    DirtyExtensions::SetClear(a);
    EXPECT_FALSE(DirtyExtensions::IsDirty(a));
}

TEST(DirtyExtensionsTest, ARemovedObjectIsNoLongerKept) {
    auto a = std::make_shared<int>(1);
    // Observes the object without owning it, so it shows below whether anything besides a still
    // holds a strong reference.
    std::weak_ptr<int> watch = a;
    DirtyExtensions::SetDirty(a);
    EXPECT_TRUE(DirtyExtensions::Contains(a.get()));
    DirtyExtensions::Remove(a.get());
    EXPECT_FALSE(DirtyExtensions::Contains(a.get()));
    // Asking about a removed object must not start keeping it again, or the expiry check below
    // would fail.
    EXPECT_FALSE(DirtyExtensions::IsDirty(a));
    a.reset();
    EXPECT_TRUE(watch.expired());
    // A null pointer is accepted and does nothing that the test could notice.
    DirtyExtensions::Remove(static_cast<const int*>(nullptr));
}

TEST(BinaryUtilsTest, ReadsTheRestOfTheStream) {
    std::string data(10000, '\0');
    // As 7 and 256 share no factor, the data runs through all byte values, including zero and line
    // breaks, which a text-style read could mishandle.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
    std::istringstream in(data);
    // Moves the read position, so the result must start at data[3] and hold 9997 bytes.
    in.ignore(3);
    const std::vector<uint8_t> got = BinaryUtils::ReadAllBytes(in);
    ASSERT_EQ(got.size(), data.size() - 3);
    EXPECT_EQ(got[0], static_cast<uint8_t>(data[3]));
    EXPECT_EQ(got.back(), static_cast<uint8_t>(data.back()));
}

TEST(GraphInfoTest, DepthIsOneMoreThanTheDeepestNode) {
    GraphInfo g;
    EXPECT_THROW(g.GetGraphDepth(), InvalidOperationException);
    auto root = std::make_shared<GraphNode>("root");
    auto leaf = std::make_shared<GraphNode>("leaf");
    // The stored Depth decides, not the links: the leaf is a direct child of the root, yet the
    // result is 2 + 1 = 3.
    leaf->Depth = 2;
    root->Children.insert(leaf);
    leaf->Parents.insert(root);
    g.Root = root;
    g.Nodes = {{"root", root}, {"leaf", leaf}};
    EXPECT_EQ(g.GetGraphDepth(), 3);
}

}  // namespace
}  // namespace fox::core
