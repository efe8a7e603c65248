#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "match-network/protocol/caching/CacheProvider.h"
#include "match-network/protocol/extensions/EnumerableExtensions.h"
#include "match-network/protocol/extensions/RecordExtensions.h"
#include "match-network/protocol/snapshots/ControlPointSnapshot.h"

namespace fox::matchnet::protocol {
namespace {

TEST(ProtocolExtensionsTest, ToStringInternalSeparatesOnOneLineOrEndsEveryLine) {
    const std::vector<int> elements{1, 2};
    EXPECT_EQ(ToStringInternal(elements, true), "1, 2");
    EXPECT_EQ(ToStringInternal(elements, false), "1\n2\n");
    EXPECT_EQ(ToStringInternal(std::list<std::string>{}, true), "");
    EXPECT_EQ(ToStringInternal(static_cast<const std::vector<int>*>(nullptr), true), "null IEnumerable");
}

TEST(ProtocolExtensionsTest, CloneIsADeepCopyAndToJsonNamesTheFields) {
    ControlPointSnapshot point;
    point.Id = 3;
    point.ControlPointPopulation = std::vector<std::int32_t>{1, 2};
    auto copy = Clone(point);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Id, std::optional<std::uint8_t>(3));
    point.ControlPointPopulation->push_back(7);
    EXPECT_EQ(*copy->ControlPointPopulation, (std::vector<std::int32_t>{1, 2}));
    const std::string json = ToJson(*copy);
    EXPECT_NE(json.find("\"Id\":3"), std::string::npos) << json;
}

TEST(ProtocolExtensionsTest, CollectionsKeepOrderAndRefuseWhatTheyCannotBuild) {
    auto queue = ToQueue(std::vector<int>{4, 5, 6});
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.front(), 4);

    struct Item {
        int key;
        std::string name;
    };
    const std::vector<Item> items{{3, "c"}, {1, "a"}, {2, "b"}};
    auto sorted = ToSortedDictionary(items, &Item::key, &Item::name);
    EXPECT_EQ(sorted.begin()->second, "a");
    EXPECT_EQ(sorted.rbegin()->second, "c");
    const std::vector<Item> twice{{1, "a"}, {1, "b"}};
    EXPECT_THROW(ToSortedDictionary(twice, &Item::key, &Item::name), std::invalid_argument);

    EXPECT_EQ(FromObjectListToTypedList<std::list<int>>(std::vector<int>{1, 2}), (std::list<int>{1, 2}));

    std::vector<std::size_t> filled{9};
    Fill(filled, 3, [](std::size_t i) { return i * 10; });
    EXPECT_EQ(filled, (std::vector<std::size_t>{9, 0, 10, 20}));
    std::vector<int> ones;
    Fill(ones, 2, [] { return 1; });
    EXPECT_EQ(ones, (std::vector<int>{1, 1}));
    EXPECT_THROW(Fill(ones, 2, std::function<int()>{}), std::invalid_argument);
}

TEST(ProtocolExtensionsTest, ACacheMakesEachValueOnce) {
    int made = 0;
    FuncCacheProvider<int, std::string> cache([&](const int& key) {
        ++made;
        return std::to_string(key);
    });
    EXPECT_EQ(cache.Get(4), "4");
    EXPECT_EQ(cache.Get(4), "4");
    EXPECT_EQ(cache.Get(5), "5");
    EXPECT_EQ(made, 2);

    ConstructorCacheProvider constructors;
    const rt::Type& type = ControlPointSnapshot::StaticType();
    auto instance = constructors.Get(&type)();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(&instance->GetType(), &type);
    EXPECT_EQ(constructors.Get(nullptr)(), nullptr);
    EXPECT_EQ(constructors.Cache.size(), 2u);
}

}  // namespace
}  // namespace fox::matchnet::protocol
