/*
 * Dumps records to JSON and checks the text chosen for each kind of value: numbers, bytes, maps,
 * ids, dates, spans and unions. Fields appear under their names in declaration order, and null
 * pointers become null.
 */
#include <gtest/gtest.h>

#include "platform/codec/JsonDump.h"
#include "platform/tests/codec/TestRecords.h"

namespace fox::platform::test {
namespace {

TEST(JsonDump, RecordsDumpTheirFieldsByName) {
    auto points = std::make_shared<ConflictResultPoints>();
    points->Team = "red";
    points->Points = 200;
    EXPECT_EQ(ToJsonString(points), R"({"Team":"red","Points":200})");
    EXPECT_EQ(ToJsonString(std::shared_ptr<ConflictResultPoints>()), "null");

    Everything e;
    // Must print as 1.1; widening the float to double first would show digits such as 1.10000002.
    e.F = 1.1f;
    e.Data = rt::Bytes{0xde, 0xad, 0xbe, 0xef};
    // Key 2 goes in before key 1, so the dump below proves insertion order.
    e.Ordered.emplace(2, "two");
    e.Ordered.emplace(1, "one");
    e.Scores.Emplace().Set("k", 1);
    e.Id.bytes[0] = 1;
    // The first number is the Unix epoch in 100 ns ticks, and 15,000,000 more make 1.5 seconds.
    e.When = rt::DateTime(621'355'968'000'000'000 + 15'000'000, rt::DateTimeKind::Utc);
    // One hour, one day and 5 ticks, which print as 1.01:00:00.0000005.
    e.Span = rt::TimeSpan(36'000'000'000 + 864'000'000'000 + 5);
    e.Amount = rt::Decimal::Parse("2.50");
    auto json = ToJson(e);
    EXPECT_EQ(json.begin().key(), "Flag");  // field order, not alphabetical
    EXPECT_EQ(json["F"].dump(), "1.1");
    EXPECT_EQ(json["Text"], nullptr);
    EXPECT_EQ(json["Data"], "3q2+7w==");
    EXPECT_EQ(json["Ordered"].dump(), R"({"2":"two","1":"one"})");
    EXPECT_EQ(json["Scores"].dump(), R"({"k":1})");
    EXPECT_EQ(json["Id"], "00000001-0000-0000-0000-000000000000");
    EXPECT_EQ(json["When"], "1970-01-01T00:00:01.5000000Z");
    EXPECT_EQ(json["Span"], "1.01:00:00.0000005");
    EXPECT_EQ(json["Amount"], "2.50");
    EXPECT_EQ(json["Position"].dump(), R"({"x":0.0,"y":0.0})");
}

TEST(JsonDump, UnionValuesNameTheirCase) {
    SignalHolder holder;
    auto unlock = std::make_shared<UnlockItemSignal>();
    unlock->ItemId = "ak";
    holder.signal = unlock;
    EXPECT_EQ(ToJsonString(holder),
              R"({"signal":{"$type":"UnlockItemSharedLogicSignal","ItemId":"ak"},"Event":null,"After":0})");
    // A type that is not a case of the union dumps as null instead of throwing.
    holder.signal = std::make_shared<UnlistedSignal>();
    EXPECT_EQ(ToJson(holder)["signal"], nullptr);
}

}  // namespace
}  // namespace fox::platform::test
