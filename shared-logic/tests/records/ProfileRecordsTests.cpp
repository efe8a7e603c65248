/*
 * Checks the stored user profile, the module data pair, and the envelope that carries a command. A
 * record is serialized to bytes, placed in a CommandContainer with the code of its name, and that
 * container is serialized again into a Command inside a CommandBatch. Reading therefore goes layer
 * by layer, and each layer needs its own Deserialize call. The tests also fix what missing or
 * extra array elements do, and that null and empty binary data stay apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ModuleData.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::S {
namespace {

using platform::MessagePackSerializer;
using shared::test::Hex;

TEST(ProfileRecords, NewProfileIsSevenElementsWithAnEmptyMap) {
    UserProfile profile;
    // Key 0 is an unused nil. Then come a null user id, serial number 0, an empty module map (80)
    // and three version numbers.
    EXPECT_EQ(MessagePackSerializer::Serialize(profile), Hex("97 c0 c0 00 80 00 00 00"));
    // A null pointer is written as a bare nil, and the line below reads that nil back as a null
    // pointer.
    EXPECT_EQ(MessagePackSerializer::Serialize(std::shared_ptr<UserProfile>()), Hex("c0"));
    EXPECT_EQ(MessagePackSerializer::Deserialize<UserProfile>(Hex("c0")), nullptr);
}

TEST(ProfileRecords, ProfileRoundTripKeepsMapOrderAndNullValues) {
    UserProfile profile;
    profile.UserId = rt::Bytes(16, 0xab);
    profile.CommandSerialNumber = 42;
    // The names are added out of alphabetical order on purpose for the check on names below: a
    // sorting map would put AlphaModule first.
    profile.ModulesDict->Add("ZetaModule", rt::Bytes{1, 2});
    profile.ModulesDict->Add("AlphaModule", rt::Bytes{});
    // A module with null data is still an entry, distinct from AlphaModule, whose data is present
    // but has no bytes.
    profile.ModulesDict->Add("MidModule", nullptr);
    profile.Version = -3;
    profile.SerializationVersion = 7;
    // 2^31 is one more than a signed 32-bit integer can hold, so the field and its encoding must
    // be unsigned.
    profile.SharedLogicVersion = 2147483648u;

    auto bytes = MessagePackSerializer::Serialize(profile);
    auto back = MessagePackSerializer::Deserialize<UserProfile>(bytes);
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    EXPECT_EQ(back->UserId, profile.UserId);
    EXPECT_EQ(back->CommandSerialNumber, 42);
    EXPECT_EQ(back->Version, -3);
    EXPECT_EQ(back->SerializationVersion, 7);
    EXPECT_EQ(back->SharedLogicVersion, 2147483648u);
    std::vector<std::string> names;
    // Collects the keys in iteration order; lookups by name could not show the order.
    for (const auto& [name, data] : *back->ModulesDict) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ZetaModule", "AlphaModule", "MidModule"}));
    EXPECT_EQ((*back->ModulesDict)["ZetaModule"], (rt::Bytes{1, 2}));
    EXPECT_FALSE((*back->ModulesDict)["AlphaModule"].IsNull());
    EXPECT_TRUE((*back->ModulesDict)["MidModule"].IsNull());

    // The map and the version word at the end of the array, byte for byte.
    std::vector<std::uint8_t> tail(bytes.end() - 5, bytes.end());
    // The prefix ce marks a 32-bit unsigned integer, and 80 00 00 00 is 2147483648.
    EXPECT_EQ(tail, Hex("ce 80 00 00 00"));
    EXPECT_EQ(bytes[0], 0x97);
    EXPECT_EQ(bytes[1], 0xc0);
    // The user id is binary data, c4, with length 0x10, which is 16 bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 2, bytes.begin() + 4), Hex("c4 10"));
}

TEST(ProfileRecords, ProfileReadFromShortOrLongArrays) {
    // Key 0 is skipped whatever stands there; missing keys are zero or null, the map included.
    auto shortOne = MessagePackSerializer::Deserialize<UserProfile>(Hex("91 05"));
    // A new profile has an empty map, but one read from a short array has a null map. Code that
    // reads a profile has to check it before use.
    EXPECT_TRUE(shortOne->ModulesDict.IsNull());
    EXPECT_TRUE(shortOne->UserId.IsNull());
    EXPECT_EQ(shortOne->CommandSerialNumber, 0);

    auto three = MessagePackSerializer::Deserialize<UserProfile>(Hex("93 a1 78 c4 00 09"));
    // c4 00 is binary data of length zero, so the user id is present and empty, not null. The
    // string "x" at key 0 is passed over.
    EXPECT_EQ(three->UserId, rt::Bytes{});
    EXPECT_EQ(three->CommandSerialNumber, 9);
    EXPECT_TRUE(three->ModulesDict.IsNull());

    auto longOne = MessagePackSerializer::Deserialize<UserProfile>(
        Hex("99 c0 c0 01 81 a1 41 c4 01 07 02 03 04 92 01 02 a1 7a"));
    // Nine elements are two more than a profile has. The array [1, 2] and the string "z" at keys 7
    // and 8 are skipped, and the known fields keep their values.
    EXPECT_EQ(longOne->CommandSerialNumber, 1);
    ASSERT_EQ(longOne->ModulesDict->Count(), 1u);
    EXPECT_EQ((*longOne->ModulesDict)["A"], rt::Bytes{7});
    EXPECT_EQ(longOne->Version, 2);
    EXPECT_EQ(longOne->SerializationVersion, 3);
    EXPECT_EQ(longOne->SharedLogicVersion, 4u);
}

TEST(ProfileRecords, ModuleDataPair) {
    ModuleData empty;
    EXPECT_EQ(MessagePackSerializer::Serialize(empty), Hex("92 c0 c0"));
    ModuleData data;
    data.ModuleName = "KeysModule";
    data.Data = rt::Bytes{};
    auto bytes = MessagePackSerializer::Serialize(data);
    // A ten-character name, then c4 00 for empty data. Null data would be c0, as in the empty pair
    // above.
    EXPECT_EQ(bytes, Hex("92 aa 4b 65 79 73 4d 6f 64 75 6c 65 c4 00"));
    auto back = MessagePackSerializer::Deserialize<ModuleData>(bytes);
    EXPECT_EQ(back->ModuleName, "KeysModule");
    EXPECT_FALSE(back->Data.IsNull());
    EXPECT_TRUE(MessagePackSerializer::Deserialize<ModuleData>(Hex("92 c0 c0"))->Data.IsNull());
}

TEST(ProfileRecords, CommandContainerWritesNilForUnusedKeyAndNullDebugInfo) {
    CommandContainer container;
    container.CommandId = static_cast<std::int32_t>(rt::Crc32Utf16Le("ContractModule_UnlockSlot"));
    // 0x90 is an empty array, the body of a record without members.
    container.CommandData = rt::Bytes{0x90};
    EXPECT_EQ(container.CommandId, 128192221);
    auto bytes = MessagePackSerializer::Serialize(container);
    // The code is written as ce 07 a4 0e dd, which is 128192221. The nil after it is the null
    // DebugInfo, and c4 01 90 is the one byte of data.
    EXPECT_EQ(bytes, Hex("94 c0 ce 07 a4 0e dd c0 c4 01 90"));
    auto back = MessagePackSerializer::Deserialize<CommandContainer>(bytes);
    EXPECT_EQ(back->CommandId, 128192221);
    EXPECT_TRUE(back->DebugInfo.IsNull());
    EXPECT_EQ(back->CommandData, rt::Bytes{0x90});

    container.CommandId = -5;
    // An empty text must not come back as null, just as the negative id must keep its sign.
    container.DebugInfo = "";
    back = MessagePackSerializer::Deserialize<CommandContainer>(MessagePackSerializer::Serialize(container));
    EXPECT_EQ(back->CommandId, -5);
    EXPECT_EQ(back->DebugInfo, "");
    // Whatever stands at key 0 is skipped.
    EXPECT_EQ(MessagePackSerializer::Deserialize<CommandContainer>(Hex("92 92 01 02 03"))->CommandId, 3);
}

TEST(ProfileRecords, CommandCarriesTheEnvelopeWhichCarriesTheRecord) {
    ContractModule_StartContract start;
    start.slotId = 2;
    start.contractId = "x";
    CommandContainer container;
    container.CommandId = static_cast<std::int32_t>(rt::Crc32Utf16Le("ContractModule_StartContract"));
    // The container holds the record as opaque bytes, not as a nested array, so it can be read
    // without knowing the record's type.
    container.CommandData = MessagePackSerializer::Serialize(start);
    auto command = std::make_shared<shared::Command>();
    command->Timestamp = 638'000'000'000'000'000;
    command->SerialNumber = 1;
    command->SerializedCommandData = MessagePackSerializer::Serialize(container);
    // The negative code uses the signed prefix d2, and f6 3a 14 a1 is -163965791. The last part,
    // c4 05, wraps the five bytes of the record.
    EXPECT_EQ(*command->SerializedCommandData, Hex("94 c0 d2 f6 3a 14 a1 c0 c4 05 93 c0 02 a1 78"));

    shared::CommandBatch batch;
    // A new batch already has its list, so it can be filled directly.
    batch.commandsList->push_back(command);
    auto read =
        MessagePackSerializer::Deserialize<shared::CommandBatch>(MessagePackSerializer::Serialize(batch));
    auto& back = (*read->commandsList)[0];
    EXPECT_EQ(back->Timestamp, 638'000'000'000'000'000);
    // The code in the envelope tells which record type to use for the inner bytes. Here the test
    // knows it and names the type itself.
    auto envelope = MessagePackSerializer::Deserialize<CommandContainer>(*back->SerializedCommandData);
    EXPECT_EQ(envelope->CommandId, -163965791);
    auto record = MessagePackSerializer::Deserialize<ContractModule_StartContract>(*envelope->CommandData);
    EXPECT_EQ(record->contractId, "x");

    // Timestamp 0 and empty data stay 0 and an empty binary, not nil.
    shared::Command zero;
    zero.SerialNumber = 1;
    zero.SerializedCommandData = rt::Bytes{};
    // Timestamp, serial number and data take keys 0, 1 and 2; a command has no unused element in
    // front, unlike the container.
    EXPECT_EQ(MessagePackSerializer::Serialize(zero), Hex("93 00 01 c4 00"));
    EXPECT_TRUE(MessagePackSerializer::Deserialize<shared::Command>(Hex("93 00 01 c4 00"))
                    ->SerializedCommandData.HasValue());
}

}  // namespace
}  // namespace fox::S
