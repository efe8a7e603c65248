/*
 * Checks how union values are written and read, comparing exact bytes in hex. A value goes out as
 * a two-element array of case key and record, chosen by its run-time type; reading uses the key to
 * pick the type to create. SignalHolder puts unions between other members, so the tests also see
 * that the reader resumes at the right place afterwards. The remaining tests cover unlisted types,
 * unknown keys, malformed pairs and nil values.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/tests/codec/Hex.h"
#include "platform/tests/codec/TestRecords.h"

namespace fox::platform::test {
namespace {

// Decodes into a SignalHolder and returns the error text. Success gives "no error", so an input
// that is wrongly accepted shows up as a text mismatch. Other exception types pass through and
// fail the test.
std::string UnionError(const std::vector<std::uint8_t>& bytes) {
    try {
        MessagePackSerializer::Deserialize<SignalHolder>(bytes);
    } catch (const MessagePackSerializationException& e) {
        return e.what();
    }
    return "no error";
}

TEST(Unions, CaseIsTheKeyAndTheValueInATwoElementArray) {
    auto unlock = std::make_shared<UnlockItemSignal>();
    unlock->ItemId = "ak";
    std::shared_ptr<ITestSignal> signal = unlock;
    EXPECT_EQ(Encode(signal), "92 07 91 a2 61 6b");
    // The case written as itself is a plain record.
    EXPECT_EQ(Encode(unlock), "91 a2 61 6b");

    // Asking for the interface yields a shared_ptr to it; the dynamic cast then proves which case
    // the key 07 created.
    auto back = MessagePackSerializer::Deserialize<ITestSignal>(Hex("92 07 91 a2 61 6b"));
    auto* read = dynamic_cast<UnlockItemSignal*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ItemId, "ak");
    EXPECT_EQ(MessagePackSerializer::Deserialize<ITestSignal>(Hex("c0")), nullptr);
    EXPECT_EQ(MessagePackSerializer::Deserialize<ITestSignal>(Hex("92 07 c0")),
              nullptr);  // a null case value
}

TEST(Unions, UnregisteredRunTimeTypesAreWrittenAsNil) {
    SignalHolder holder;
    holder.After = 9;
    holder.signal = std::make_shared<UnlistedSignal>();
    // Four elements: the unused position 0, the unlisted signal, the null Event, and After.
    EXPECT_EQ(Encode(holder), "94 c0 c0 c0 09");
    holder.signal = std::make_shared<SpecialUnlockSignal>();  // a subclass of a case
    EXPECT_EQ(Encode(holder), "94 c0 c0 c0 09");
    holder.signal = std::make_shared<AddExperienceSignal>();
    EXPECT_EQ(Encode(holder), "94 c0 92 00 91 00 c0 09");
}

TEST(Unions, UnknownKeySkipsThePairAndReadsNull) {
    // Key 5 is no case: its value (nested, with a map) is skipped and the reader goes on.
    auto holder =
        MessagePackSerializer::Deserialize<SignalHolder>(Hex("94 c0 92 05 92 81 a1 6b 93 01 02 03 c3 c0 2a"));
    EXPECT_EQ(holder->signal, nullptr);
    // 2a is 42. It is read correctly only if the skip consumed the whole nested value and not just
    // its first element.
    EXPECT_EQ(holder->After, 42);
}

TEST(Unions, ArraysNotOfTwoElementsFailWithTheUnionsName) {
    const std::string expected = "Invalid Union data was detected. Type:global::ISharedLogicSignal";
    // The leading 92 c0 fills position 0, so the bytes after it land on signal. Here that is 91
    // 00, a pair with its second half gone.
    EXPECT_EQ(UnionError(Hex("92 c0 91 00")), expected);
    EXPECT_EQ(UnionError(Hex("92 c0 93 00 90 00")), expected);
    EXPECT_EQ(UnionError(Hex("92 c0 90")), expected);
    // The same three elements under a longer header, dc 00 03: the check goes by the decoded
    // length, not by the header byte.
    EXPECT_EQ(UnionError(Hex("92 c0 dc 00 03 00 90 00")), expected);
    EXPECT_EQ(MessagePackSerializer::Deserialize<IData>(Hex("c0")), nullptr);
    try {
        MessagePackSerializer::Deserialize<IData>(Hex("93 02 91 00 00"));
        FAIL();
    } catch (const MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(), "Invalid Union data was detected. Type:global::CommonProtocol.Data.IData");
    }
    // Not an array at all: the reader's type error.
    EXPECT_NE(UnionError(Hex("92 c0 05")).find("array"), std::string::npos);
}

TEST(Unions, BaseClassUnionsNestAndStructCasesRefuseNil) {
    auto health = std::make_shared<HealthData>();
    health->Health = 1;
    auto complex = std::make_shared<ComplexData>();
    complex->Datas = std::vector<std::shared_ptr<IData>>{health, nullptr};
    std::shared_ptr<IData> root = complex;
    auto bytes = MessagePackSerializer::Serialize(root);
    // 0d is case 13, ComplexData, whose one member is a list of two: case 02 with the float 1.0 as
    // ca 3f 80 00 00, then nil for the null element.
    EXPECT_EQ(ToHex(bytes), "92 0d 91 92 92 02 91 ca 3f 80 00 00 c0");
    auto back = std::dynamic_pointer_cast<ComplexData>(MessagePackSerializer::Deserialize<IData>(bytes));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Datas->size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<HealthData>((*back->Datas)[0])->Health, 1.0f);

    SignalHolder holder;
    auto event = std::make_shared<DefaultEvent>();
    event->Killer = 1;
    event->Victim = 2;
    holder.Event = event;
    EXPECT_EQ(Encode(holder), "94 c0 c0 92 00 92 01 02 00");
    auto read = MessagePackSerializer::Deserialize<SignalHolder>(Hex("94 c0 c0 92 00 92 01 02 00"));
    // The unchecked cast relies on key 0 having created a DefaultEvent, the only case of this
    // union.
    EXPECT_EQ(static_cast<DefaultEvent&>(*read->Event).Victim, 2);
    EXPECT_EQ(UnionError(Hex("94 c0 c0 92 00 c0 00")), "typecode is null, struct not supported");
}

}  // namespace
}  // namespace fox::platform::test
