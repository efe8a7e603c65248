/*
 * Checks two JSON converters for definition fields in both directions. ArrayConverter is tried
 * with numbers, texts and records, given as real JSON arrays or as strings holding one;
 * StringConverter turns single tokens into text. Write appends to or fills a caller's string,
 * while Read takes a parsed value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/definitions/CustomKeyValuePair.h"
#include "shared-logic/definitions/json/PageJsonException.h"
#include "shared-logic/rules/ArrayConverter.h"
#include "shared-logic/rules/StringConverter.h"

namespace fox::shared {
namespace {

using nlohmann::json;

// Writing and reading are not symmetric: {7} is written as 7, yet reading 7 back is refused, as is
// the string "7". Reading needs an array, either real or inside a string.
TEST(ArrayConverterTest, OneElementIsWrittenAloneAndArraysReadFromTextToo) {
    std::string one, two;
    ArrayConverter<int32_t>::Write(one, std::vector<int32_t>{7});
    ArrayConverter<int32_t>::Write(two, std::vector<int32_t>{7, 8});
    EXPECT_EQ(one, "7");
    EXPECT_EQ(two, "[7,8]");

    EXPECT_EQ(ArrayConverter<int32_t>::Read(json::parse("[7,8]")), (std::vector<int32_t>{7, 8}));
    // Constructing json from a C string gives a JSON string, not an array, so this takes the text
    // path.
    EXPECT_EQ(ArrayConverter<int32_t>::Read(json("[7,8]")), (std::vector<int32_t>{7, 8}));
    EXPECT_THROW(ArrayConverter<int32_t>::Read(json(7)), PageJsonException);
    EXPECT_THROW(ArrayConverter<int32_t>::Read(json("7")), PageJsonException);
    EXPECT_THROW(ArrayConverter<int32_t>::Write(one, nullptr), std::invalid_argument);
}

TEST(ArrayConverterTest, TextsAndRecords) {
    using Texts = ArrayConverter<rt::Nullable<std::string>>;
    // Elements are converted to text one by one: 5 becomes "5" and null becomes an empty string,
    // not a null entry.
    EXPECT_EQ(Texts::Read(json("[\"a\",5,null]")), (std::vector<rt::Nullable<std::string>>{"a", "5", ""}));
    std::string out;
    Texts::Write(out, std::vector<rt::Nullable<std::string>>{"a", "b"});
    EXPECT_EQ(out, "[\"a\",\"b\"]");

    auto pairs =
        ArrayConverter<std::shared_ptr<CustomKeyValuePair>>::Read(json("[{\"Key\":\"gold\",\"Value\":5}]"));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0]->Key, "gold");
    EXPECT_EQ(pairs[0]->Value, 5);
    EXPECT_TRUE(ArrayConverter<float>::CanConvert(rt::TypeOf<std::vector<float>>()));
    EXPECT_FALSE(ArrayConverter<float>::CanConvert(rt::TypeOf<std::vector<int32_t>>()));
}

TEST(StringConverterTest, TokensAsTextAndNullAsEmpty) {
    EXPECT_EQ(StringConverter::Read(json(nullptr)), "");
    EXPECT_EQ(StringConverter::Read(json(5)), "5");
    // Booleans are capitalized, unlike the JSON literal true.
    EXPECT_EQ(StringConverter::Read(json(true)), "True");
    EXPECT_EQ(StringConverter::Read(json("x")), "x");
    std::string out;
    StringConverter::Write(out, "a\"b");
    EXPECT_EQ(out, "\"a\\\"b\"");
    EXPECT_TRUE(StringConverter::CanConvert(rt::TypeOf<std::string>()));
}

}  // namespace
}  // namespace fox::shared
