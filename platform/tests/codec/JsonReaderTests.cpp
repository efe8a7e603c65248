/*
 * Parses JSON under a memory budget and a depth limit, comparing good text with what
 * nlohmann::json makes of it and bad text with the expected error message. Failure turns the
 * outcome into a string, so both limits can be checked by their wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/codec/JsonReader.h"

namespace fox::platform {
namespace {

// Catches JsonReadException alone, so any other exception fails the test.
std::string Failure(std::string_view text, const DecodeBudget& budget = {}, int depth = 128) {
    try {
        ParseUntrustedJson(text, budget, depth);
    } catch (const JsonReadException& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonReader, ReadsWhatTheParserReads) {
    for (const char* text :
         {R"({"Commands":"[1,2]","Client":null,"Server":"s"})", "[1, 2.5, -3, true, null]",
          R"({"a":{"b":[{}, [], ""]}, "long key of more than fifteen":"long value of more than fifteen"})",
          "\"text\"", "0", " [ ] "}) {
        EXPECT_EQ(ParseUntrustedJson(text), nlohmann::json::parse(text)) << text;
    }
}

TEST(JsonReader, MalformedDeepOrLargeTextFails) {
    EXPECT_NE(Failure("not json").find("Invalid JSON text"), std::string::npos);
    EXPECT_NE(Failure("{} {}").find("Invalid JSON text"), std::string::npos);
    EXPECT_NE(Failure("").find("Invalid JSON text"), std::string::npos);
    // Eleven arrays, one inside the other: a limit of 11 accepts them and 10 does not.
    std::string deep = std::string(11, '[') + std::string(11, ']');
    EXPECT_EQ(Failure(deep, {}, 11), "no error");
    EXPECT_NE(Failure(deep, {}, 10).find("nested deeper than 10"), std::string::npos);
    EXPECT_NE(Failure(std::string(100'000, '[')).find("nested deeper"), std::string::npos);

    std::string many = "[";
    for (int i = 0; i < 1000; ++i) many += "{},";
    // Overwrites the last comma, so the length stays 1 + 1000 * 3 = 3001 bytes.
    many.back() = ']';
    // With no fixed allowance the budget is 3001 * 4 = 12004 bytes, too little for a thousand
    // objects, though the default budget below suffices.
    const DecodeBudget tight{.BytesPerInputByte = 4, .Allowance = 0};
    EXPECT_NE(Failure(many, tight)
                  .find("JSON text of 3001 bytes parses into more than its memory budget of 12004 bytes"),
              std::string::npos);
    EXPECT_EQ(Failure(many), "no error");
}

}  // namespace
}  // namespace fox::platform
