/*
 * Checks the macros that describe an asset's settings as a table of keys and fields. One table
 * serves two uses: ReadJson fills the fields from it, and the developer views list and edit the
 * same fields through it. The sample types below have a field of each form the tests need: a
 * number, a string, a vector, an enum, a nested record, a list of records, a renamed key and a
 * base class with its own table. Their default values matter, since the tests tell an untouched
 * field by its default.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings/TunedField.h"
#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Json.h"

namespace fox::matchnet {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace settings_fields_tests {

enum class Mode : std::int32_t { Off = 0, On = 1, Auto = 2 };

// A nested record with its own table. Both defaults differ from zero, so a member that was left
// out can be told from one that was cleared.
struct Span {
    float Min = 1.0f;
    float Max = 2.0f;
    FOX_SETTINGS_TABLE(Span, FOX_SETTING(Min), FOX_SETTING(Max))
};

// Has a table of its own, so that the tests can see a derived asset include it and a plain base
// asset stop at it.
class BaseAsset : public engine::ScriptableObject {
    FOX_INLINE_CLASS(BaseAsset, "Tests.SettingsFields.BaseAsset", engine::ScriptableObject)
public:
    std::string Name = "base";
    FOX_SETTINGS(BaseAsset, FOX_SETTING(Name))
};

class SampleAsset final : public BaseAsset {
    FOX_INLINE_CLASS(SampleAsset, "Tests.SettingsFields.SampleAsset", BaseAsset)
public:
    float Speed = 3.0f;
    std::int32_t Count = 4;
    engine::Vector3 Offset{1, 2, 3};
    Span Range;
    std::vector<Span> Spans;
    Mode Kind = Mode::Off;
    std::string Renamed;
    // The order here is the order of the developer listing, which a test below compares name by
    // name. Kind names its reader explicitly, and Renamed is read under the key _renamed only.
    FOX_SETTINGS_OF(SampleAsset, BaseAsset, FOX_SETTING(Speed), FOX_SETTING(Count), FOX_SETTING(Offset),
                    FOX_SETTING(Range), FOX_SETTING(Spans), FOX_SETTING_WITH(Kind, json::ReadEnum<Mode>),
                    FOX_SETTING_KEY("_renamed", Renamed))
};

TEST(SettingsFieldsTest, AbsentMembersKeepTheFieldsAndUnknownOnesAreIgnored) {
    SampleAsset asset;
    // Range gives only Max, so the record is merged, not replaced: Min keeps 1 while Max becomes
    // 9. The unknown key Other raises no error.
    asset.ReadJson(nlohmann::json::parse(R"({"Speed": 7.5, "Range": {"Max": 9}, "Other": true})"));
    EXPECT_EQ(asset.Name, "base");
    EXPECT_FLOAT_EQ(asset.Speed, 7.5f);
    EXPECT_EQ(asset.Count, 4);
    EXPECT_EQ(asset.Offset, engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(asset.Range.Min, 1.0f);
    EXPECT_FLOAT_EQ(asset.Range.Max, 9.0f);
    EXPECT_TRUE(asset.Spans.empty());
    EXPECT_EQ(asset.Kind, Mode::Off);
}

TEST(SettingsFieldsTest, EveryFormReadsIntoItsField) {
    SampleAsset asset;
    // The key _renamed fills the field, and the C++ name Renamed counts as an unknown key when it
    // appears in the JSON.
    asset.ReadJson(nlohmann::json::parse(R"({"Name": "n", "Count": -2, "Offset": [4, 5, 6],
        "Spans": [{"Min": 3}, {"Max": 8}], "Kind": 2, "_renamed": "r", "Renamed": "ignored"})"));
    EXPECT_EQ(asset.Name, "n");
    EXPECT_EQ(asset.Count, -2);
    EXPECT_EQ(asset.Offset, engine::Vector3(4, 5, 6));
    ASSERT_EQ(asset.Spans.size(), 2u);
    EXPECT_FLOAT_EQ(asset.Spans[0].Min, 3.0f);
    // New list elements start from the record's defaults: the first one gives only Min, so its Max
    // is 2.
    EXPECT_FLOAT_EQ(asset.Spans[0].Max, 2.0f);
    EXPECT_FLOAT_EQ(asset.Spans[1].Max, 8.0f);
    EXPECT_EQ(asset.Kind, Mode::Auto);
    EXPECT_EQ(asset.Renamed, "r");
}

TEST(SettingsFieldsTest, AMemberOfTheWrongFormFailsTheAsset) {
    // Each text has one fault, such as two numbers for a three-part vector or an enum given by
    // name where a number is needed. A fresh asset for each keeps the cases apart.
    for (const char* text : {R"({"Speed": "fast"})", R"({"Name": 3})", R"({"Range": {"Min": [1]}})",
                             R"({"Offset": [1, 2]})", R"({"Kind": "On"})", R"({"Spans": [{"Min": "x"}]})"}) {
        SampleAsset asset;
        EXPECT_ANY_THROW(asset.ReadJson(nlohmann::json::parse(text))) << text;
    }
    // A list left half read stays as it was.
    SampleAsset asset;
    asset.ReadJson(nlohmann::json::parse(R"({"Spans": [{"Min": 5}]})"));
    // The first element is valid and the second is not. The 5 read earlier survives, so the 6 must
    // not reach the field before the whole list has been read.
    EXPECT_ANY_THROW(asset.ReadJson(nlohmann::json::parse(R"({"Spans": [{"Min": 6}, {"Min": "x"}]})")));
    ASSERT_EQ(asset.Spans.size(), 1u);
    EXPECT_FLOAT_EQ(asset.Spans[0].Min, 5.0f);
}

// The developer views' listing of the same table: every member a serialized field under its key, the
// base's first, shown as its value's text; a number goes only into a float field.
TEST(SettingsFieldsTest, TheTableListsTheAssetsFieldsForTheDeveloperViews) {
    SampleAsset asset;
    const std::vector<core::TunedField> fields = core::TunedAssets::Of(asset);
    std::vector<std::string> names;
    for (const core::TunedField& field : fields) {
        names.push_back(field.Name);
        EXPECT_EQ(field.Marks, core::SerializeFieldMark) << field.Name;
        EXPECT_FALSE(field.Fields) << field.Name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Speed", "Count", "Offset", "Range", "Spans", "Kind",
                                               "_renamed"}));
    // Finds a listed field by its key. The name has to be in the list, because the result of the
    // search is dereferenced without a check.
    const auto field = [&](const std::string& name) -> const core::TunedField& {
        return *std::find_if(fields.begin(), fields.end(),
                             [&](const core::TunedField& f) { return f.Name == name; });
    };
    EXPECT_EQ(field("Name").Text(), "\"base\"");
    EXPECT_EQ(field("Count").Text(), "4");
    EXPECT_EQ(field("Offset").Text(), "[1.0,2.0,3.0]");
    EXPECT_EQ(field("Kind").Text(), "0");
    EXPECT_EQ(field("Range").Text(), "") << "a nested record has no plain text";

    // The listing is tied to the asset, not a copy of it: the write lands in asset.Speed, and Text
    // then shows the new value. The asset therefore has to outlive its fields.
    EXPECT_TRUE(field("Speed").WriteFloat(7.5f));
    EXPECT_FLOAT_EQ(asset.Speed, 7.5f);
    EXPECT_EQ(field("Speed").Text(), "7.5");
    // An integer field refuses even a whole number such as 2.0 and keeps its value.
    EXPECT_FALSE(field("Count").WriteFloat(2.0f));
    EXPECT_EQ(asset.Count, 4);
    EXPECT_FALSE(field("_renamed").WriteFloat(1.0f));

    BaseAsset base;
    const auto baseFields = core::TunedAssets::Of(base);
    ASSERT_EQ(baseFields.size(), 1u) << "a base asset lists its own table only";
    EXPECT_EQ(baseFields[0].Name, "Name");
}

}  // namespace settings_fields_tests
}  // namespace fox::matchnet
