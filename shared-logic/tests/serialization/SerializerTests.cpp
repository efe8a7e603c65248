/*
 * Tests the Serializer facade in its two modes, compressed MessagePack and indented JSON, by
 * writing a value, checking the bytes and reading them back. The mode is one setting for the whole
 * process, so the fixture puts it back to binary after each test. Reads by a run-time type, and
 * JSON reads of union members, need a registration call first, and the tests check the refusal as
 * well as the success.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/Record.h"
#include "platform/codec/RecordCodec.h"
#include "runtime/Decimal.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/SortedMap.h"
#include "shared-logic/serialization/BinaryMessagePackSerializer.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/serialization/TextNewtonsoftJsonSerializer.h"

namespace fox::shared::testing {

struct SerializerProbePoint {
    FOX_STRUCT(SerializerProbePoint, "Tests.SerializerProbePoint")
    int32_t X = 0;
    float Y = 0;
    FOX_RECORD(SerializerProbePoint, FOX_KEY(0, X), FOX_KEY(1, Y))
};
// Lets EXPECT_EQ compare whole vectors of points. Comparing floats exactly works here because 1.5,
// 0.25 and 2.5 have exact binary values.
inline bool operator==(const SerializerProbePoint& a, const SerializerProbePoint& b) {
    return a.X == b.X && a.Y == b.Y;
}

class IProbeSignal {
    FOX_INLINE_INTERFACE(IProbeSignal, "Tests.IProbeSignal")
    FOX_UNION(IProbeSignal)
};
class ProbeSignalA : public rt::Object, public IProbeSignal {
    FOX_CLASS(ProbeSignalA, "Tests.ProbeSignalA", rt::Object, IProbeSignal)
public:
    int32_t Amount = 0;
    FOX_RECORD(ProbeSignalA, FOX_KEY(0, Amount))
};
class ProbeSignalB : public rt::Object, public IProbeSignal {
    FOX_CLASS(ProbeSignalB, "Tests.ProbeSignalB", rt::Object, IProbeSignal)
public:
    rt::Nullable<std::string> ItemId;
    FOX_RECORD(ProbeSignalB, FOX_KEY(0, ItemId))
};

class ProbeSignals : public rt::Object {
    FOX_CLASS(ProbeSignals, "Tests.ProbeSignals", rt::Object)
public:
    rt::Nullable<std::vector<std::shared_ptr<IProbeSignal>>> Signals;
    FOX_RECORD(ProbeSignals, FOX_KEY(0, Signals))
};

// Mixes many kinds of values, among them a nested record of its own type. Key 10 is unused, so the
// round trips also cover a gap in the numbering. Untouched starts at 7 so that a value missing
// from the input can be told from a zero.
class SerializerProbe : public rt::Object {
    FOX_CLASS(SerializerProbe, "Tests.SerializerProbe", rt::Object)
public:
    SerializerProbe() = default;
    rt::Nullable<std::string> Name;
    int64_t Ticks = 0;
    bool Flag = false;
    rt::Nullable<rt::Bytes> Data;
    rt::Nullable<std::vector<SerializerProbePoint>> Points;
    rt::Nullable<std::map<std::string, int32_t>> Counts;
    std::map<int32_t, std::string> ByNumber;
    rt::Guid Id;
    rt::Decimal Amount;
    std::shared_ptr<SerializerProbe> Child;
    int32_t Untouched = 7;
    rt::Nullable<rt::SortedMap<int32_t, std::string>> Slots;
    FOX_RECORD(SerializerProbe, FOX_KEY(0, Name), FOX_KEY(1, Ticks), FOX_KEY(2, Flag), FOX_KEY(3, Data),
               FOX_KEY(4, Points), FOX_KEY(5, Counts), FOX_KEY(6, ByNumber), FOX_KEY(7, Id),
               FOX_KEY(8, Amount), FOX_KEY(9, Child), FOX_KEY(11, Untouched), FOX_KEY(12, Slots))
};

}  // namespace fox::shared::testing

FOX_RECORD_CODEC(fox::shared::testing::SerializerProbePoint)
FOX_RECORD_CODEC(fox::shared::testing::SerializerProbe)
FOX_RECORD_CODEC(fox::shared::testing::ProbeSignalA)
FOX_RECORD_CODEC(fox::shared::testing::ProbeSignalB)
FOX_RECORD_CODEC(fox::shared::testing::ProbeSignals)
namespace fox::shared::testing {
// The cases are numbered 0 and 3; the numbers need not be consecutive. JSON names the class
// instead of using them.
FOX_UNION_CODEC(IProbeSignal, FOX_CASE(0, ProbeSignalA), FOX_CASE(3, ProbeSignalB))
}

namespace fox::shared::testing {
namespace {

std::shared_ptr<SerializerProbe> MakeProbe() {
    auto p = std::make_shared<SerializerProbe>();
    p->Name = "probe with a name long enough to pass the plain limit of the compressed form";
    p->Ticks = 638'000'000'000'000'000;
    p->Flag = true;
    p->Data = rt::Bytes{0, 1, 2, 255};
    p->Points = std::vector<SerializerProbePoint>{{1, 1.5f}, {-2, 0.25f}};
    p->Counts = std::map<std::string, int32_t>{{"a", 1}, {"b", -2}};
    p->ByNumber = {{3, "three"}, {10, "ten"}};
    p->Id = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // The 28 decimal digits are more than a double can hold, so passing the amount through
    // floating point would lose the last ones.
    p->Amount = rt::Decimal::Parse("0.2113211591220850480109739369");
    p->Child = std::make_shared<SerializerProbe>();
    p->Child->Ticks = 5;
    p->Untouched = 9;
    // Read back from text, "10" comes before "3".
    p->Slots = rt::SortedMap<int32_t, std::string>{{3, "three"}, {10, "ten"}, {-1, ""}};
    return p;
}

void ExpectSame(const SerializerProbe& a, const SerializerProbe& b) {
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Ticks, b.Ticks);
    EXPECT_EQ(a.Flag, b.Flag);
    EXPECT_EQ(a.Data, b.Data);
    EXPECT_EQ(a.Points, b.Points);
    EXPECT_EQ(a.Counts, b.Counts);
    EXPECT_EQ(a.ByNumber, b.ByNumber);
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.Amount, b.Amount);
    EXPECT_EQ(a.Untouched, b.Untouched);
    EXPECT_EQ(a.Slots, b.Slots);
    // ASSERT_EQ leaves this function when just one side has a child, so the dereference of b.Child
    // below is never reached with null. The child is compared by Ticks alone.
    ASSERT_EQ(a.Child == nullptr, b.Child == nullptr);
    if (a.Child) {
        EXPECT_EQ(a.Child->Ticks, b.Child->Ticks);
    }
}

// Every test leaves the process in the default mode.
class SerializerTest : public ::testing::Test {
protected:
    // Runs even when an assertion ended the test early, so a test that switched to text does not
    // affect the next one.
    void TearDown() override { Serializer::SetBinaryMode(); }
};

TEST_F(SerializerTest, DefaultModeIsLz4MessagePack) {
    EXPECT_NE(std::dynamic_pointer_cast<BinaryMessagePackSerializer>(Serializer::Implementation()), nullptr);
    const auto probe = MakeProbe();
    const std::vector<uint8_t> bytes = Serializer::Serialize(*probe);
    // An ext32 value starts with a tag byte and four length bytes, which puts the type at index 5.
    // The size is asserted first so that these reads stay in range.
    ASSERT_GT(bytes.size(), 6u);
    EXPECT_EQ(bytes[0], 0xc9);  // ext32
    EXPECT_EQ(bytes[5], 99);    // the LZ4 block type
    EXPECT_EQ(bytes, platform::LZ4MessagePackSerializer::Serialize(*probe));
    std::shared_ptr<SerializerProbe> back = Serializer::Deserialize<SerializerProbe>(bytes);
    ASSERT_NE(back, nullptr);
    ExpectSame(*probe, *back);
}

TEST_F(SerializerTest, TextModeWritesIndentedJsonAndReadsItBack) {
    Serializer::SetTextMode();
    EXPECT_NE(std::dynamic_pointer_cast<TextNewtonsoftJsonSerializer>(Serializer::Implementation()), nullptr);
    const auto probe = MakeProbe();
    const std::vector<uint8_t> bytes = Serializer::Serialize(*probe);
    const std::string text(bytes.begin(), bytes.end());
    // Position 0 makes rfind match only at the start. The text has to open with the member's name,
    // not its key number, at an indent of two spaces.
    EXPECT_EQ(text.rfind("{\n  \"Name\": \"probe", 0), 0u) << text;
    // Bytes are written as base64: 0, 1, 2 becomes AAEC, and the single 255 becomes /w==.
    EXPECT_NE(text.find("\"Data\": \"AAEC/w==\""), std::string::npos) << text;
    std::shared_ptr<SerializerProbe> back = Serializer::Deserialize<SerializerProbe>(bytes);
    ASSERT_NE(back, nullptr);
    ExpectSame(*probe, *back);

    // A member the text lacks keeps the constructor's value.
    const std::string partial = R"({"Ticks": 3, "Unknown": [1, 2]})";
    auto sparse =
        Serializer::Deserialize<SerializerProbe>(std::vector<uint8_t>(partial.begin(), partial.end()));
    EXPECT_EQ(sparse->Ticks, 3);
    EXPECT_EQ(sparse->Untouched, 7);
    EXPECT_TRUE(sparse->Name.IsNull());
    EXPECT_TRUE(sparse->Slots.IsNull());
}

TEST_F(SerializerTest, SwitchBackToBinary) {
    Serializer::SetTextMode();
    Serializer::SetBinaryMode();
    const SerializerProbePoint point{4, 2.5f};
    const auto bytes = Serializer::Serialize(point);
    EXPECT_EQ(bytes, platform::LZ4MessagePackSerializer::Serialize(point));
    EXPECT_EQ(Serializer::Deserialize<SerializerProbePoint>(bytes), point);
}

TEST_F(SerializerTest, RunTimeTypedReadNeedsRegistration) {
    const auto probe = MakeProbe();
    for (bool text : {false, true}) {
        if (text) Serializer::SetTextMode();
        const auto bytes = Serializer::Serialize(*probe);
        // rt::Object is not registered here, so the read is refused although the bytes hold a good
        // record. Naming the type at compile time needs no such call, as the round trips above
        // show.
        EXPECT_THROW(Serializer::Deserialize(rt::TypeOf<rt::Object>(), bytes), SerializationException);
        Serializer::RegisterType<SerializerProbe>();
        std::shared_ptr<rt::Object> object = Serializer::Deserialize(rt::TypeOf<SerializerProbe>(), bytes);
        auto typed = std::dynamic_pointer_cast<SerializerProbe>(object);
        ASSERT_NE(typed, nullptr);
        ExpectSame(*probe, *typed);
    }
}

TEST_F(SerializerTest, TextModeUnionsByCaseName) {
    Serializer::SetTextMode();
    ProbeSignals value;
    auto a = std::make_shared<ProbeSignalA>();
    a->Amount = 5;
    auto b = std::make_shared<ProbeSignalB>();
    b->ItemId = "RIFLE_AR";
    // The null in the middle has to keep its place, so the list comes back with three entries and
    // not two.
    value.Signals = std::vector<std::shared_ptr<IProbeSignal>>{a, nullptr, b};
    const auto bytes = Serializer::Serialize(value);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("\"$type\": \"Tests.ProbeSignalB\""), std::string::npos) << text;

    // Holds only while nothing in the process has registered these cases, so the registration
    // calls must stay below it.
    EXPECT_THROW(Serializer::Deserialize<ProbeSignals>(bytes),
                 SerializationException);  // cases not registered yet
    Serializer::RegisterUnionCase<IProbeSignal, ProbeSignalA>();
    Serializer::RegisterUnionCase<IProbeSignal, ProbeSignalB>();
    auto back = Serializer::Deserialize<ProbeSignals>(bytes);
    ASSERT_EQ(back->Signals->size(), 3u);
    auto backA = std::dynamic_pointer_cast<ProbeSignalA>((*back->Signals)[0]);
    ASSERT_NE(backA, nullptr);
    EXPECT_EQ(backA->Amount, 5);
    EXPECT_EQ((*back->Signals)[1], nullptr);
    auto backB = std::dynamic_pointer_cast<ProbeSignalB>((*back->Signals)[2]);
    ASSERT_NE(backB, nullptr);
    EXPECT_EQ(backB->ItemId, "RIFLE_AR");

    // Amount is a member of ProbeSignalA alone, yet the reader does not infer a case from the
    // members: without a type name the read fails.
    const std::string untyped = R"({"Signals": [{"Amount": 1}]})";
    EXPECT_THROW(Serializer::Deserialize<ProbeSignals>(std::vector<uint8_t>(untyped.begin(), untyped.end())),
                 SerializationException);
}

TEST_F(SerializerTest, BadTextFailsClearly) {
    Serializer::SetTextMode();
    auto read = [](const std::string& text) {
        return Serializer::Deserialize<SerializerProbe>(std::vector<uint8_t>(text.begin(), text.end()));
    };
    EXPECT_THROW(read("{\"Ticks\": "), SerializationException);
    EXPECT_THROW(read("{\"Flag\": 1}"), SerializationException);
    // 4294967296 is 2 to the power 32, too large for the 32-bit X. It must be refused, because
    // cutting it to 32 bits would give 0.
    EXPECT_THROW(read("{\"Points\": [{\"X\": 4294967296}]}"), SerializationException);
    EXPECT_THROW(read("{\"Data\": \"not base64!\"}"), SerializationException);
    EXPECT_THROW(read("{\"ByNumber\": {\"x\": \"y\"}}"), SerializationException);
    // Ten thousand nested arrays must end in an exception and not in a stack overflow.
    EXPECT_THROW(read(std::string(10000, '[') + std::string(10000, ']')), SerializationException);
    // Valid JSON, but a record is read from an object, not an array.
    EXPECT_THROW(read("[]"), SerializationException);
}

}  // namespace
}  // namespace fox::shared::testing
