#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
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

// A record with a property beside its fields.
class Sample final : public rt::Object {
    FOX_INLINE_CLASS(Sample, "Tests.Caching.Sample", rt::Object)
public:
    std::int32_t Count = 0;
    std::optional<std::uint8_t> Id;
    std::string Name;
    float Scale() const { return scale_; }
    void SetScale(float value) { scale_ = value; }
    std::int32_t Twice() const { return Count * 2; }
    FOX_RECORD(Sample, FOX_KEY(0, Count), FOX_KEY(1, Id), FOX_KEY(2, Name))

private:
    float scale_ = 1.0f;
};

TEST(ProtocolExtensionsTest, MemberCachesReadAndConvertFieldsAndProperties) {
    MemberAccess::RegisterFields<Sample>();
    MemberAccess::RegisterProperty<Sample>("Scale", &Sample::Scale, &Sample::SetScale);
    MemberAccess::RegisterProperty<Sample>("Twice", &Sample::Twice);
    const rt::Type* type = &rt::TypeOf<Sample>();
    Sample sample;
    FieldGetterCacheProvider getters;
    FieldSetterCacheProvider setters;
    setters.Get({type, "Count"})(sample, std::any(3.9));  // converted as a cast does
    EXPECT_EQ(sample.Count, 3);
    setters.Get({type, "Id"})(sample, std::any(7));
    EXPECT_EQ(sample.Id, std::optional<std::uint8_t>(7));
    setters.Get({type, "Id"})(sample, std::any());
    EXPECT_FALSE(sample.Id.has_value());
    setters.Get({type, "Name"})(sample, std::any(std::string("A")));
    EXPECT_EQ(std::any_cast<std::string>(getters.Get({type, "Name"})(sample)), "A");
    EXPECT_EQ(std::any_cast<std::int32_t>(getters.Get({type, "Count"})(sample)), 3);
    EXPECT_THROW(setters.Get({type, "Name"})(sample, std::any(5)), std::invalid_argument);
    EXPECT_THROW(getters.Get({type, "Missing"}), std::invalid_argument);
    EXPECT_EQ(getters.Cache.size(), 2u);

    PropertyGetterCacheProvider propertyGetters;
    PropertySetterCacheProvider propertySetters;
    propertySetters.Get({type, "Scale"})(sample, std::any(2));
    EXPECT_FLOAT_EQ(std::any_cast<float>(propertyGetters.Get({type, "Scale"})(sample)), 2.0f);
    EXPECT_EQ(std::any_cast<std::int32_t>(propertyGetters.Get({type, "Twice"})(sample)), 6);
    EXPECT_THROW(propertySetters.Get({type, "Twice"}), std::invalid_argument);
}

}  // namespace
}  // namespace fox::matchnet::protocol
