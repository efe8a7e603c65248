/*
 * Checks how contract and challenge state is stored as MessagePack, and how a challenge event
 * looks in JSON. The tests build a state, compare its bytes with literal hex or with a second
 * serialization of the value read back, and then look at single fields. They also fix the
 * difference between a newly constructed state, whose containers are empty, and one read from a
 * short array, whose missing containers are null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/JsonDump.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/records/ChallengeEvent.h"
#include "shared-logic/records/ChallengeModuleState.h"
#include "shared-logic/records/ContractModuleState.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::shared {
namespace {

using platform::MessagePackSerializer;
using test::Hex;

TEST(ContractStateRecords, FreshAndShortContractStates) {
    // Both lists are written as empty arrays (90 90), followed by a zero timestamp and false.
    EXPECT_EQ(MessagePackSerializer::Serialize(ContractModuleState()), Hex("94 90 90 00 c2"));
    // Reading does not keep the constructor's empty lists: keys that the array does not reach
    // leave them null, so code that uses a loaded state has to expect that.
    auto empty = MessagePackSerializer::Deserialize<ContractModuleState>(Hex("90"));
    EXPECT_TRUE(empty->ContractSlots.IsNull());
    EXPECT_TRUE(empty->TodayContracts.IsNull());
    EXPECT_FALSE(empty->TodayAdsWatched);
}

TEST(ContractStateRecords, SlotWithoutContractIsNilAtKeyTwo) {
    ContractSlot slot;
    slot.SlotId = 1;
    slot.SlotState = ContractSlotState::AvailableForAds;
    slot.Locked = true;
    auto bytes = MessagePackSerializer::Serialize(slot);
    // The elements are slot 1, state 5, nil for the contract, start time 0, UnlockedByAd false and
    // Locked true. Nil holds key 2 so that the later fields keep their positions.
    EXPECT_EQ(bytes, Hex("96 01 05 c0 00 c2 c3"));
    auto back = MessagePackSerializer::Deserialize<ContractSlot>(bytes);
    EXPECT_EQ(back->Contract, nullptr);
    EXPECT_EQ(back->SlotState, ContractSlotState::AvailableForAds);
    EXPECT_TRUE(back->Locked);
}

TEST(ContractStateRecords, ContractStateRoundTrip) {
    ContractModuleState state;
    auto contract = std::make_shared<Contract>();
    contract->Id = "kill_10";
    contract->ChallengeId = "ch_kill";
    contract->Progress = 4;
    contract->DayCreatingTimestamp = 1'700'006'400;
    auto slot = std::make_shared<ContractSlot>();
    slot->SlotId = 2;
    slot->SlotState = ContractSlotState::Active;
    slot->Contract = contract;
    slot->ContractStartTimestamp = 1'700'010'000;
    slot->UnlockedByAd = true;
    state.ContractSlots->push_back(slot);
    state.TodayContracts->push_back(contract);
    // A null entry in the list has to survive as an entry, not be dropped, or the indexes after it
    // would shift.
    state.TodayContracts->push_back(nullptr);
    state.DayCreationTimestamp = 1'700'006'400;
    state.TodayAdsWatched = true;
    auto bytes = MessagePackSerializer::Serialize(state);
    auto back = MessagePackSerializer::Deserialize<ContractModuleState>(bytes);
    // Writing the value again and comparing bytes covers the fields that have no check of their
    // own below.
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    EXPECT_EQ((*back->ContractSlots)[0]->Contract->ChallengeId, "ch_kill");
    EXPECT_EQ((*back->TodayContracts)[1], nullptr);
    EXPECT_TRUE(back->TodayAdsWatched);
    // Two seven-character strings, progress 4, a false flag, and the timestamp as a 32-bit
    // unsigned integer: 0x65540a00 is 1,700,006,400.
    EXPECT_EQ(MessagePackSerializer::Serialize(*contract),
              Hex("95 a7 6b 69 6c 6c 5f 31 30 a7 63 68 5f 6b 69 6c 6c 04 c2 ce 65 54 0a 00"));
}

TEST(ContractStateRecords, ChallengeStatesAreWrittenInIdOrder) {
    ChallengeModuleState state;
    auto b = std::make_shared<ChallengeState>();
    b->Id = "b";
    b->Progress = 2;
    auto a = std::make_shared<ChallengeState>();
    a->Id = "a";
    a->Completed = true;
    // Inserted as b, then a, so that the expected bytes can show the map sorts by id.
    state.ChallengesStates->emplace("b", b);
    state.ChallengesStates->emplace("a", a);
    auto bytes = MessagePackSerializer::Serialize(state);
    // Each id appears twice, once as the map key and once as the first element of its state: "a"
    // maps to ["a", 0, true].
    EXPECT_EQ(bytes, Hex("91 82 a1 61 93 a1 61 00 c3 a1 62 93 a1 62 02 c2"));
    // Read in whatever order the wire has, the map keeps its own.
    auto back = MessagePackSerializer::Deserialize<ChallengeModuleState>(
        Hex("91 82 a1 62 93 a1 62 02 c2 a1 61 93 a1 61 00 c3"));
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    // A new state writes an empty map (80), not nil.
    EXPECT_EQ(MessagePackSerializer::Serialize(ChallengeModuleState()), Hex("91 80"));
    // The key "a" occurs twice here, and the reader throws rather than keep one of the two
    // entries.
    EXPECT_ANY_THROW(
        MessagePackSerializer::Deserialize<ChallengeModuleState>(Hex("91 82 a1 61 c0 a1 61 c0")));
}

TEST(ContractStateRecords, ChallengeEventOnTheWire) {
    ChallengeEvent event;
    EXPECT_EQ(MessagePackSerializer::Serialize(event), Hex("93 00 00 c0"));
    event.ChallengeType = ChallengeType::KillWeapon;
    event.Amount = 1;
    event.Parameters.Emplace().Add(ChallengeParameterType::WeaponType, "Sniper");
    // Key 1 is added after key 3. Unlike the challenge state map, Parameters keeps the order of
    // insertion, and a null value is a real entry written as c0.
    event.Parameters->Add(ChallengeParameterType::Map, nullptr);
    auto bytes = MessagePackSerializer::Serialize(event);
    EXPECT_EQ(bytes, Hex("93 07 01 82 03 a6 53 6e 69 70 65 72 01 c0"));
    auto back = MessagePackSerializer::Deserialize<ChallengeEvent>(bytes);
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    EXPECT_TRUE((*back->Parameters)[ChallengeParameterType::Map].IsNull());
    // JSON keeps the same order. The enum value is a number, while the enum keys become quoted
    // numbers because JSON object keys are strings.
    EXPECT_EQ(platform::ToJsonString(event),
              R"({"ChallengeType":7,"Amount":1,"Parameters":{"3":"Sniper","1":null}})");
}

}  // namespace
}  // namespace fox::shared
