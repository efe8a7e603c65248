#include <gtest/gtest.h>

#include <string>

#include "backend/events/PlayerIdText.h"

namespace fox::backend {
namespace {

const rt::Guid kPlayer = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

TEST(PlayerIdText, TheShortIdElseTheFirstGroup) {
    EXPECT_EQ(PlayerIdText(kPlayer, 0), "0f8fad5b");
    EXPECT_EQ(PlayerIdText(kPlayer, -3), "0f8fad5b");
    EXPECT_EQ(PlayerIdText(kPlayer, 12345), "12345");
    EXPECT_EQ(PlayerIdText(rt::Guid::Empty()), "00000000");
}

TEST(PlayerIdText, EveryWrittenFormOfTheIdIsMasked) {
    const struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"id 0f8fad5b-d9cb-469f-a165-70867728950e.", "id 7."},
        {"{0F8FAD5B-D9CB-469F-A165-70867728950E}", "{7}"},
        {"0f8fad5bd9cb469fa16570867728950e and 0F8FAD5BD9CB469FA16570867728950E", "7 and 7"},
        // The JSON dumps write the profile's UserId bytes in Base64.
        {R"({"UserId":"W62PD8vZn0ahZXCGdyiVDg==","other":"W62PD8vZn0ahZXCGdyiVDg=="})",
         R"({"UserId":"7","other":"7"})"},
        // Another player's id, a part of this one's and the empty id are no concern of this player's.
        {"3f2504e0-4f89-11d3-9a0c-0305e82c3301 0f8fad5b-d9cb 00000000-0000-0000-0000-000000000000",
         "3f2504e0-4f89-11d3-9a0c-0305e82c3301 0f8fad5b-d9cb 00000000-0000-0000-0000-000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskPlayerId(c.text, kPlayer, 7), c.masked) << c.text;
    EXPECT_EQ(MaskPlayerId("00000000-0000-0000-0000-000000000000", rt::Guid::Empty()),
              "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace fox::backend
