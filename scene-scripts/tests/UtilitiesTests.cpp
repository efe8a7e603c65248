/*
 * Checks the dictionary and decimal serialization wrappers, the removal by value and the
 * enumeration conversion. The wrapper tests play the serializer's part: they call
 * OnBeforeSerialize, carry the raw lists or parts to a second object by hand, then call
 * OnAfterDeserialize on it. Damaged data is put in the same way, to pin what each wrapper falls
 * back to: the dictionary ends empty, the decimal keeps the value it had.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "runtime/Decimal.h"
#include "scene-scripts/utilities/DictionaryExtensions.h"
#include "scene-scripts/utilities/EnumConverter.h"
#include "scene-scripts/utilities/SerializableDecimal.h"
#include "scene-scripts/utilities/SerializableDictionary.h"

namespace fox::scenescripts {
namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

class UtilitiesTest : public core::testing::CoreEngineTest {
protected:
    // Copies the entries out in walking order, so a comparison fails on a wrong order as well as
    // on wrong contents.
    static Pairs PairsOf(const SerializableDictionary<std::string, int>& d) {
        Pairs out;
        for (const auto& [k, v] : d) out.emplace_back(k, v);
        return out;
    }
};

TEST_F(UtilitiesTest, ADictionaryGoesToTwoListsInItsOrderAndComesBack) {
    SerializableDictionary<std::string, int> written;
    written.Add("b", 2);
    written.Add("a", 1);
    written.Add("c", 3);
    written.OnBeforeSerialize();
    EXPECT_EQ(written.SerializedKeys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(written.SerializedValues(), (std::vector<int>{2, 1, 3}));
    // A second write without clearing the lists first would leave six keys here.
    written.OnBeforeSerialize();
    EXPECT_EQ(written.SerializedKeys().size(), 3u) << "the lists start afresh";

    SerializableDictionary<std::string, int> read;
    // Reading must drop what the dictionary held before; otherwise "stale" would show up as a
    // fourth pair.
    read.Add("stale", 9);
    read.SerializedKeys() = written.SerializedKeys();
    read.SerializedValues() = written.SerializedValues();
    read.OnAfterDeserialize();
    EXPECT_EQ(PairsOf(read), (Pairs{{"b", 2}, {"a", 1}, {"c", 3}}));
}

TEST_F(UtilitiesTest, ListsThatDoNotPairUpLeaveTheDictionaryEmptyWithAnError) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        const char* error;
    };
    const Case cases[] = {
        {{"a", "b"},
         {1},
         "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
         "serializable."},
        {{"a", "b", "a"}, {1, 2, 3}, "An item with the same key has already been added."},
    };
    // The first case stops at the length check, before any entry is added. In the second, "a" and
    // "b" go in and the repeated "a" fails, so the two already added have to be cleared again.
    for (const Case& c : cases) {
        SerializableDictionary<std::string, int> d;
        d.Add("old", 0);
        d.SerializedKeys() = c.keys;
        d.SerializedValues() = c.values;
        d.OnAfterDeserialize();
        EXPECT_EQ(d.size(), 0u) << c.error;
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error));
    }
}

TEST_F(UtilitiesTest, ADecimalTravelsAsItsFourPartsAndAnyOtherFormKeepsIt) {
    SerializableDecimal written;
    // This is -123.45: the digits 12345, negative, with scale 2. In the flags word the scale sits
    // in bits 16 to 23 (0x00020000) and the sign in the top bit (0x80000000), which gives
    // 0x80020000.
    written.value = rt::Decimal::FromParts(12345, 0, 0, true, 2);
    written.OnBeforeSerialize();
    ASSERT_TRUE(written.Data().has_value());
    EXPECT_EQ(*written.Data(),
              (std::vector<std::int32_t>{12345, 0, 0, static_cast<std::int32_t>(0x80020000u)}));

    SerializableDecimal read;
    read.Data() = written.Data();
    read.OnAfterDeserialize();
    EXPECT_EQ(read.value.GetBits(), written.value.GetBits());

    const rt::Decimal kept(7);
    const std::optional<std::vector<std::int32_t>> others[] = {
        std::nullopt, std::vector<std::int32_t>{1, 2, 3}, std::vector<std::int32_t>{1, 2, 3, 4, 5},
        std::vector<std::int32_t>{1, 0, 0, 1}};  // a flags word no decimal has
    // The first three are turned away by the check for exactly four parts; the last passes it and
    // fails in FromBits, whose exception must not get out.
    for (const auto& data : others) {
        SerializableDecimal d;
        d.value = kept;
        d.Data() = data;
        d.OnAfterDeserialize();
        EXPECT_EQ(d.value, kept);
    }
}

TEST_F(UtilitiesTest, RemoveAllTakesOutTheMatchingValuesEvenWhenAllMatch) {
    rt::Dictionary<int, std::string> d;
    // Keys 1, 3 and 5 get "odd", so three entries stay after the first removal.
    for (int i = 0; i < 6; ++i) d.Add(i, i % 2 ? "odd" : "even");
    DictionaryExtensions::RemoveAll(d, [](const std::string& v) { return v == "odd"; });
    EXPECT_EQ(d.size(), 3u);
    EXPECT_FALSE(d.ContainsKey(1));
    EXPECT_TRUE(d.ContainsKey(4));
    DictionaryExtensions::RemoveAll(d, [](const std::string&) { return true; });
    EXPECT_EQ(d.size(), 0u);
}

enum class Shade : std::int32_t { Dark = -3, Light = 40 };

// The negative enumerator shows that the sign survives the conversion.
TEST_F(UtilitiesTest, AnEnumerationConvertsToItsNumber) {
    EXPECT_EQ(EnumConverter<Shade>::Convert(Shade::Dark), -3);
    EXPECT_EQ(EnumConverter<Shade>::Convert(Shade::Light), 40);
}

}  // namespace
}  // namespace fox::scenescripts
