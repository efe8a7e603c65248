/*
 * Pins down the MessagePack form of the profile records and the values a new profile starts with.
 * Most tests set fields on a record, serialize it and compare the result with bytes written out by
 * hand, so a reordered, added or dropped field shows up as a byte difference. The others go the
 * other way: they read a short array or a filled profile back and check the fields. The time stamp
 * has to be set by hand before bytes are compared, because a new profile takes the current time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/Achievement.h"
#include "backend/records/PlayerTitle.h"
#include "backend/records/ProfileDTO.h"
#include "backend/records/ProfileDTOArray.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::S {
namespace {

using platform::MessagePackSerializer;
using shared::test::Hex;
using Bytes = std::vector<std::uint8_t>;

const std::string kZeroProfileGuid = "00000000-0000-0000-0000-000000000000";

// 0xd9 is the MessagePack header for a string with a one-byte length, and 0x24 is that length, 36.
// The length is fixed here, so the text must be a 36-character id; the result is then 2 + 36 = 38
// bytes.
Bytes ProfileGuidBytes(const std::string& text) {
    Bytes out = {0xd9, 0x24};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// The range is not checked: from + count must not pass the end of the bytes.
Bytes ProfileBytesSlice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

TEST(PlayerProfileRecords, AFreshProfileHasEmptyMapsNeverExpiresAndIsStampedNow) {
    // Two clock readings enclose the construction, so the stamp can be checked as a range without
    // knowing its exact value.
    const rt::DateTime before = rt::DateTime::UtcNow();
    const ProfileDTO profile;
    const rt::DateTime after = rt::DateTime::UtcNow();
    // Stops the test here if a container is missing, since the next lines dereference them.
    ASSERT_TRUE(profile.Achievements && profile.StrStats && profile.IntStats && profile.BinStats);
    EXPECT_TRUE(profile.Achievements->empty());
    EXPECT_TRUE(profile.StrStats->empty() && profile.IntStats->empty() && profile.BinStats->empty());
    EXPECT_EQ(profile.Expiry, rt::DateTime::MaxValue);
    EXPECT_GE(profile.UpdateTime, before);
    EXPECT_LE(profile.UpdateTime, after);
    EXPECT_TRUE(profile.PlayerId.IsEmpty() && profile.CreatedBy.IsEmpty());
    EXPECT_FALSE(profile.Title);
}

// 0x9f, the zero id as its 38-byte text, the stamp, the empty list and maps, the largest date-time in
// the 15-byte timestamp form, the zero creator again.
TEST(PlayerProfileRecords, AFreshProfileIsWrittenInItsFixedForms) {
    auto profile = std::make_shared<ProfileDTO>();
    profile->UpdateTime = rt::DateTime::FromUnixTimeSeconds(1);
    const Bytes bytes = MessagePackSerializer::Serialize(profile);
    // 0x9f opens an array of 15 fields. Seven bytes of the expected text need decoding: d6 ff
    // starts a four-byte timestamp, here 1 second, while c7 0c ff starts a twelve-byte one with
    // 3b9ac99c = 999,999,900 nanoseconds, the last 100 ns step of a second, ahead of the seconds.
    Bytes expected = {0x9f};
    const Bytes guid = ProfileGuidBytes(kZeroProfileGuid);
    ASSERT_EQ(guid.size(), 38u);
    expected.insert(expected.end(), guid.begin(), guid.end());
    const Bytes middle =
        Hex("d6 ff 00 00 00 01 90 c0 80 80 c2 c0 c0 c0 00 c7 0c ff 3b 9a c9 9c 00 00 00 3a ff f4 41 7f");
    expected.insert(expected.end(), middle.begin(), middle.end());
    expected.insert(expected.end(), guid.begin(), guid.end());
    const Bytes tail = Hex("00 80");
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(bytes, expected);

    // A real id takes the same 38 bytes.
    profile->PlayerId = rt::Guid::Parse("0123abcd-0000-4000-8000-00000000beef");
    const Bytes withId = MessagePackSerializer::Serialize(profile);
    EXPECT_EQ(withId.size(), bytes.size());
    // Offset 1 skips the array header, so the slice is exactly the first field.
    EXPECT_EQ(ProfileBytesSlice(withId, 1, 38), ProfileGuidBytes("0123abcd-0000-4000-8000-00000000beef"));
}

TEST(PlayerProfileRecords, SmallRecordsAndTheNullArray) {
    auto achievement = std::make_shared<Achievement>();
    achievement->Time = rt::DateTime::FromUnixTimeSeconds(1);
    achievement->SlotId = 3;
    // Three fields: the time, nil for the DefId that was never set, and the slot number as the
    // single byte 03.
    EXPECT_EQ(MessagePackSerializer::Serialize(achievement), Hex("93 d6 ff 00 00 00 01 c0 03"));

    auto title = std::make_shared<PlayerTitle>();
    title->Time = rt::DateTime::FromUnixTimeSeconds(2);
    title->DefId = std::string("hero");
    // a4 is a string of four bytes, followed by the letters of "hero".
    EXPECT_EQ(MessagePackSerializer::Serialize(title), Hex("92 d6 ff 00 00 00 02 a4 68 65 72 6f"));

    // A new array record holds a null array and writes it as nil, unlike the profile, whose list
    // starts out empty and is written as 90.
    EXPECT_EQ(MessagePackSerializer::Serialize(std::make_shared<ProfileDTOArray>()), Hex("91 c0"));
}

TEST(PlayerProfileRecords, AShortArrayLeavesTheLaterFieldsAtZeroNotAtTheirDefaults) {
    // 0x92 announces two fields, so the data ends after the id and the time.
    Bytes bytes = {0x92};
    const Bytes guid = ProfileGuidBytes("0123abcd-0000-4000-8000-00000000beef");
    bytes.insert(bytes.end(), guid.begin(), guid.end());
    const Bytes time = Hex("d6 ff 00 00 00 05");
    bytes.insert(bytes.end(), time.begin(), time.end());
    const auto profile = MessagePackSerializer::Deserialize<ProfileDTO>(bytes);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->PlayerId, rt::Guid::Parse("0123abcd-0000-4000-8000-00000000beef"));
    EXPECT_EQ(profile->UpdateTime.ToUnixTimeSeconds(), 5);
    // The constructor's empty containers do not survive reading: fields absent from the data come
    // back null, and Expiry comes back as tick 0 instead of the largest date. Code that reads
    // shorter data has to allow for both.
    EXPECT_FALSE(profile->Achievements);
    EXPECT_FALSE(profile->StrStats);
    EXPECT_FALSE(profile->IntStats);
    EXPECT_FALSE(profile->BinStats);
    EXPECT_EQ(profile->Expiry.Ticks(), 0);
}

TEST(PlayerProfileRecords, AFilledProfileReadsBackAsWritten) {
    auto profile = std::make_shared<ProfileDTO>();
    profile->PlayerId = rt::Guid::NewGuid();
    profile->CreatedBy = rt::Guid::NewGuid();
    auto achievement = std::make_shared<Achievement>();
    achievement->DefId = std::string("first_blood");
    achievement->SlotId = 2;
    // Relies on the list the constructor made; a profile read from a short array would have none.
    profile->Achievements->push_back(achievement);
    profile->Title = std::make_shared<PlayerTitle>();
    profile->Title->DefId = std::string("veteran");
    (*profile->StrStats)["clan"] = std::string("owls");
    (*profile->StrStats)["motto"] = nullptr;
    (*profile->IntStats)["kills"] = 1ll << 40;
    (*profile->BinStats)["loadout"] = rt::Bytes{1, 2, 3};
    profile->IsBot = true;
    profile->Nick = std::string("Fox");
    profile->Country = std::string("NZ");
    profile->Level = 17;
    profile->Version = 4;
    const Bytes bytes = MessagePackSerializer::Serialize(profile);
    const auto back = MessagePackSerializer::Deserialize<ProfileDTO>(bytes);
    ASSERT_TRUE(back);
    // Writing the copy again and comparing bytes covers all the serialized fields at once, the
    // random ids included. The checks below name the few where null or width matters.
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    EXPECT_EQ(*back->Nick, "Fox");
    EXPECT_FALSE(back->Avatar);
    // at() throws on a missing key, so this shows that the key was kept with a null value and not
    // dropped.
    EXPECT_FALSE(back->StrStats->at("motto"));
    // 2^40 does not fit in 32 bits, so a narrowed value would fail here.
    EXPECT_EQ(back->IntStats->at("kills"), 1ll << 40);
    EXPECT_EQ(*back->BinStats->at("loadout"), (rt::Bytes{1, 2, 3}));
    EXPECT_EQ(*back->Achievements->at(0)->DefId, "first_blood");
}

}  // namespace
}  // namespace fox::S
