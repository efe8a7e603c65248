/*
 * Turns event records into named text parameters, sends lists of analytics calls through their
 * encoded form and back, and records calls made through an SDK-like object. The first two tests
 * cover formatting, where field order, number text and null handling must hold. The next two cover
 * the codec: a well-formed list survives a round trip, while a malformed or oversized one throws
 * std::invalid_argument. The last makes three calls on one recorder and then looks them up by
 * position, service and kind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsCall.h"
#include "platform/analytics/EventFields.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "runtime/Culture.h"

namespace fox::platform::testing {
namespace {

using analytics::AnalyticsCall;

// The order given to FOX_EVENT is the order in which parameters and keys come out, so moving a
// field there changes the expected lists and the index used for Ratio below.
struct SampleEventRecord {
    std::int32_t Count = 0;
    std::int64_t Seconds = 0;
    float Ratio = 0;
    std::string Name;
    rt::Nullable<std::string> Missing;
    FOX_EVENT(SampleEventRecord, FOX_EVENT_FIELD(Count), FOX_EVENT_FIELD(Seconds), FOX_EVENT_FIELD(Ratio),
              FOX_EVENT_FIELD(Name), FOX_EVENT_FIELD(Missing))
};

TEST(EventFieldsTest, ParametersFollowTheDeclarationWithCultureFloatsAndKeptNullKeys) {
    // 9'000'000'000 does not fit in 32 bits, so it shows that Seconds keeps its full width. The
    // final {} leaves Missing null, which must still yield a key with no value rather than drop
    // the entry.
    SampleEventRecord event{-7, 9'000'000'000, 0.25f, "x", {}};
    const auto ru = analytics::ParametersOf(event, *rt::Culture::Find("ru-RU"));
    const analytics::EventParameters expected = {{"Count", "-7"},
                                                 {"Seconds", "9000000000"},
                                                 {"Ratio", "0,25"},
                                                 {"Name", "x"},
                                                 {"Missing", std::nullopt}};
    EXPECT_EQ(ru, expected);
    // Index 2 is Ratio, the third declared field. The same 0.25 that read "0,25" under ru-RU takes
    // a point here, so the separator comes from the culture passed in.
    EXPECT_EQ(analytics::ParametersOf(event, rt::Culture::Invariant())[2].second, "0.25");
    EXPECT_EQ(analytics::EventKeys<SampleEventRecord>(),
              (std::vector<std::string_view>{"Count", "Seconds", "Ratio", "Name", "Missing"}));
}

TEST(EventFieldsTest, FloatsKeepSevenSignificantDigits) {
    const rt::Culture& invariant = rt::Culture::Invariant();
    EXPECT_EQ(analytics::EventFloatText(1.0f / 3.0f, invariant), "0.3333333");
    // The seven kept digits round 123456789 to 1.234568E+08. With nine digits before the point it
    // no longer fits the plain form, whereas 9 below needs neither exponent nor decimals.
    EXPECT_EQ(analytics::EventFloatText(123456789.0f, invariant), "1.234568E+08");
    EXPECT_EQ(analytics::EventFloatText(9.0f, invariant), "9");
    EXPECT_EQ(analytics::EventFloatText(-2.5f, *rt::Culture::Find("ru-RU")), "-2,5");
    // The runtime's general format is the reference.
    for (const rt::Culture* culture : {&invariant, rt::Culture::Find("ru-RU")})
        for (float value :
             {0.0f, -0.0f, 1e-5f, 1.5e-5f, 1e-4f, 0.1f, 0.25f, 2.0f / 3.0f, 1234567.0f, 9999999.0f,
              12345678.0f, -3.4e38f, 1.17549435e-38f, 1e-45f, 16777216.0f, 0.30000001f})
            EXPECT_EQ(analytics::EventFloatText(value, *culture),
                      rt::FormatValue(rt::FormatArg(value), {}, *culture))
                << value << " " << culture->name;
}

TEST(AnalyticsCallTest, CallsRoundTripInOrderWithMissingValues) {
    // The first name starts with a two-byte UTF-8 character. Its literal is split because a hex
    // escape takes in all hex digits that follow, so the letters "ffe" would otherwise join \x9E.
    // The null OfferResult and the empty parameter list must also come back unchanged.
    std::vector<AnalyticsCall> calls = {
        {"Flurry",
         "event",
         "\xD0\x9E"
         "fferShown",
         {{"OfferId", "o1"}, {"PlayerLevel", "3"}, {"OfferResult", std::nullopt}}},
        {"GameAnalytics", "design", "LevelUp:LevelUp:PlayerId:P:12", {}},
    };
    EXPECT_EQ(analytics::DecodeCalls(analytics::EncodeCalls(calls)), calls);
}

TEST(AnalyticsCallTest, MalformedOrOversizedPostsAreRefused) {
    // The limits are small enough for the last three cases to exceed one of them by exactly one: a
    // name of 9 bytes against 8, 3 parameters against 2, and 3 calls against 2.
    analytics::CallLimits limits;
    limits.maxCalls = 2;
    limits.maxParameters = 2;
    limits.maxTextBytes = 8;
    const std::string longText(9, 'a');
    for (
        const std::string& bad :
        {std::string("not json"), std::string("[]"), std::string(R"({"calls": 3})"),
         std::string(R"({"calls": [3]})"),
         std::string(R"({"calls": [{"service": "F", "kind": "event", "name": "n"}]})"),
         std::string(R"({"calls": [{"service": 1, "kind": "k", "name": "n", "parameters": []}]})"),
         std::string(R"({"calls": [{"service": "F", "kind": "k", "name": "n", "parameters": [["a"]]}]})"),
         std::string(R"({"calls": [{"service": "F", "kind": "k", "name": "n", "parameters": [["a", 1]]}]})"),
         R"({"calls": [{"service": "F", "kind": "k", "name": ")" + longText + R"(", "parameters": []}]})",
         std::string(
             R"({"calls": [{"service": "F", "kind": "k", "name": "n", "parameters": [["a", "1"], ["b", "2"], ["c", "3"]]}]})"),
         std::string(R"({"calls": [{"service": "F", "kind": "k", "name": "n", "parameters": []},)"
                     R"({"service": "F", "kind": "k", "name": "n", "parameters": []},)"
                     R"({"service": "F", "kind": "k", "name": "n", "parameters": []}]})")})
        EXPECT_THROW(analytics::DecodeCalls(bad, limits), std::invalid_argument) << bad;
}

TEST(RecordingAnalyticsTest, KeepsEveryCallInOrderAndMarksTheKeyedOnes) {
    analytics::RecordingAnalytics sdk;
    // Starting the session with these settings records one call, which with the resource event and
    // the tracked event makes the three counted below.
    sdk.StartSession({true, false, true, "flurry-key"});
    sdk.AddResourceEvent(analytics::ResourceFlow::Sink, "CURRENCYHARD", 50, "Upgrade", "CURRENCYHARD");
    sdk.TrackEvent("af_purchase", {{"af_revenue", "4.99"}});
    // An assertion that stops the test, because calls[0] is read next and must exist.
    ASSERT_EQ(sdk.calls.size(), 3u);
    EXPECT_TRUE(analytics::AnalyticsCallSink::IsKeyed(sdk.calls[0].Kind));
    EXPECT_EQ(sdk.calls[0].Parameter("apiKey"), "flurry-key");
    // Of narrows the record to one service and kind. Using at(0) makes an empty result throw
    // instead of reading past the end, and the match is copied into a local for the checks that
    // follow.
    const AnalyticsCall resource = sdk.Of("GameAnalytics", "resource").at(0);
    EXPECT_EQ(resource.Name, "CURRENCYHARD");
    EXPECT_EQ(resource.Parameter("flow"), "Sink");
    EXPECT_EQ(resource.Parameter("amount"), "50");
    EXPECT_FALSE(analytics::AnalyticsCallSink::IsKeyed(sdk.Of("AppsFlyer").at(0).Kind));
}

}  // namespace
}  // namespace fox::platform::testing
