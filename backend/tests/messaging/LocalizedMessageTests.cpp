/*
 * Checks a localized message as a value and as cargo: equality and hash rest on its id, and
 * LocalizedMessageHelper packs it as JSON into the Data bytes of a ServerMessage and reads it
 * back. The round-trip tests compare both the fields and the JSON text, so a field lost in either
 * direction shows. The remaining tests fix how tolerant the reader is: member order, unknown
 * members and the message type do not matter, but a value of the wrong kind throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "backend/messaging/LocalizedMessage.h"
#include "backend/messaging/LocalizedMessageHelper.h"
#include "backend/records/ServerMessage.h"

namespace fox::backend {
namespace {

std::shared_ptr<LocalizedMessageText> MessageTextOf(MessageLanguage locale, std::string title,
                                                    std::string text) {
    auto out = std::make_shared<LocalizedMessageText>();
    out->Locale = locale;
    out->Title = std::move(title);
    out->Text = std::move(text);
    return out;
}

// A message with every field set to something other than its default, so a field that is dropped
// on the way can't pass for one that was kept.
LocalizedMessage FullLocalizedMessage() {
    LocalizedMessage message;
    // Larger than 32 bits can hold, so an id that is cut short on the way would be noticed.
    message.Id = 1234567890123ll;
    // The extra 1234567 ticks fill all seven fraction digits that the JSON date has, so rounding
    // to milliseconds would break the round trip.
    message.DeliveryDate = rt::DateTime(2026, 5, 6, 7, 8, 9, rt::DateTimeKind::Utc).AddTicks(1234567);
    message.WelcomeMessage = true;
    message.Message = std::vector<std::shared_ptr<LocalizedMessageText>>{
        MessageTextOf(MessageLanguage::English, "Hello", "Welcome aboard"),
        MessageTextOf(MessageLanguage::Hungarian, "Szia", "Üdv a fedélzeten")};
    // The null entry checks that a missing string inside an array keeps its place instead of being
    // dropped or read as an empty string.
    message.ChestRewards = std::vector<rt::Nullable<std::string>>{std::string("chest_gold"), nullptr};
    auto reward = std::make_shared<LocalizedMessageCustomReward>();
    reward->Id = std::string("CURRENCY_SOFT");
    reward->Amount = 250;
    message.CustomRewards = std::vector<std::shared_ptr<LocalizedMessageCustomReward>>{reward};
    return message;
}

class DerivedLocalizedMessage : public LocalizedMessage {};

TEST(LocalizedMessage, IsKnownByItsIdAlone) {
    LocalizedMessage a = FullLocalizedMessage();
    LocalizedMessage b;
    // Only the id is shared; the texts differ and the other fields stay unset. Equal messages must
    // also give equal hashes, or hashed collections would miss them.
    b.Id = a.Id;
    b.Message = std::vector<std::shared_ptr<LocalizedMessageText>>{
        MessageTextOf(MessageLanguage::German, "Hallo", "x")};
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    // A derived message with the same id counts as equal, while a null or a record of another type
    // does not.
    DerivedLocalizedMessage derived;
    derived.Id = a.Id;
    EXPECT_TRUE(a.Equals(&derived));
    b.Id = a.Id + 1;
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    const S::ServerMessage other;
    EXPECT_FALSE(a.Equals(&other));

    LocalizedMessage small;
    small.Id = 0x0000000100000003ll;  // the halves' exclusive or
    // The high half is 1 and the low half is 3, and 1 xor 3 is 2. A hash of the low half alone
    // would give 3.
    EXPECT_EQ(small.GetHashCode(), 2);
}

TEST(LocalizedMessage, TravelsAsJsonInAServerMessageAndComesBackWhole) {
    const LocalizedMessage message = FullLocalizedMessage();
    const auto packed = LocalizedMessageHelper::ToServerMessage(message);
    ASSERT_TRUE(packed->MessageType);
    EXPECT_EQ(*packed->MessageType, "LocalizedMessage");
    const auto back = LocalizedMessageHelper::FromServerMessage(*packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Id, message.Id);
    EXPECT_EQ(back->DeliveryDate, message.DeliveryDate);
    EXPECT_EQ(back->DeliveryDate.Kind(), rt::DateTimeKind::Utc);
    EXPECT_TRUE(back->WelcomeMessage);
    // Each level is checked before it is read, because the arrays, their strings and the packed
    // message itself can be null.
    ASSERT_TRUE(back->Message);
    ASSERT_EQ(back->Message->size(), 2u);
    EXPECT_EQ((*back->Message)[1]->Locale, MessageLanguage::Hungarian);
    EXPECT_EQ(*(*back->Message)[1]->Text, "Üdv a fedélzeten");
    EXPECT_EQ(*(*back->Message)[0]->Title, "Hello");
    ASSERT_TRUE(back->ChestRewards);
    EXPECT_EQ(*(*back->ChestRewards)[0], "chest_gold");
    EXPECT_FALSE((*back->ChestRewards)[1]);
    ASSERT_TRUE(back->CustomRewards);
    EXPECT_EQ(*(*back->CustomRewards)[0]->Id, "CURRENCY_SOFT");
    EXPECT_EQ((*back->CustomRewards)[0]->Amount, 250);
    // What it wrote is what it reads.
    EXPECT_EQ(back->ToJson(), message.ToJson());
}

TEST(LocalizedMessage, NullArraysAreWrittenAsNullInFieldOrderAndStayNull) {
    LocalizedMessage message;
    message.Id = 7;
    message.DeliveryDate = rt::DateTime(2026, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc);
    // The whole text is compared, which fixes the member order, the seven fraction digits even
    // when they are zero, and null for an unset array where an empty one would be another value.
    EXPECT_EQ(message.ToJson(),
              "{\"Id\":7,\"DeliveryDate\":\"2026-01-02T03:04:05.0000000Z\",\"WelcomeMessage\":false,"
              "\"Message\":null,\"ChestRewards\":null,\"CustomRewards\":null}");
    const auto back =
        LocalizedMessageHelper::FromServerMessage(*LocalizedMessageHelper::ToServerMessage(message));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Message);
    EXPECT_FALSE(back->ChestRewards);
    EXPECT_FALSE(back->CustomRewards);
}

TEST(LocalizedMessage, ReadsMembersInAnyOrderSkipsUnknownOnesAndIgnoresTheMessageType) {
    const std::string json =
        R"({"Extra":{"deep":[1,2]},"Message":[{"Text":"t","Locale":18,"Title":null}],"Id":9,)"
        R"("DeliveryDate":"2026-03-04T05:06:07"})";
    S::ServerMessage packed;
    packed.MessageType = std::string("SomethingElse");
    packed.Data = rt::Bytes(json.begin(), json.end());
    const auto message = LocalizedMessageHelper::FromServerMessage(packed);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Id, 9);
    // The date in the text has neither a Z nor an offset, so its kind stays unspecified; it is not
    // taken for UTC.
    EXPECT_EQ(message->DeliveryDate.Kind(), rt::DateTimeKind::Unspecified);
    EXPECT_FALSE(message->ChestRewards);
    ASSERT_TRUE(message->Message && message->Message->size() == 1);
    // 18 is the one value of both spellings.
    EXPECT_EQ((*message->Message)[0]->Locale, MessageLanguage::Hungarian);
    EXPECT_EQ((*message->Message)[0]->Locale, MessageLanguage::Hugarian);
    EXPECT_EQ(static_cast<int>(MessageLanguage::Hugarian), 18);
    EXPECT_FALSE((*message->Message)[0]->Title);

    const std::string nullText = "null";
    packed.Data = rt::Bytes(nullText.begin(), nullText.end());
    // The JSON text null is valid and gives no message. It is a result to test for, not an error.
    EXPECT_FALSE(LocalizedMessageHelper::FromServerMessage(packed));
}

TEST(LocalizedMessage, RefusesWhatIsNoMessage) {
    // In order: text that breaks off, a string and a fraction for an integer, a number for a
    // boolean, an unreadable date, an object for an array, an amount above the 32-bit limit of
    // 2147483647, and an array at the root.
    for (const std::string json :
         {R"({"Id":)", R"({"Id":"seven"})", R"({"Id":1.5})", R"({"WelcomeMessage":1})",
          R"({"DeliveryDate":"yesterday"})", R"({"Message":{"Locale":1}})",
          R"({"CustomRewards":[{"Amount":3000000000}]})", R"([1,2])"}) {
        S::ServerMessage packed;
        packed.Data = rt::Bytes(json.begin(), json.end());
        EXPECT_THROW(LocalizedMessageHelper::FromServerMessage(packed), std::runtime_error) << json;
    }
    // Absent data is reported as invalid_argument, which is not a runtime_error, so a handler for
    // malformed JSON alone does not catch it.
    EXPECT_THROW(LocalizedMessageHelper::FromServerMessage(S::ServerMessage{}), std::invalid_argument);
}

}  // namespace
}  // namespace fox::backend
