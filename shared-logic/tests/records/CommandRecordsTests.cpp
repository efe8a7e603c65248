/*
 * Pins the numeric codes and the MessagePack bytes of the command records. A record is written as
 * an array in which a member's position is its key, with nil at key 0 when the record has members,
 * and as an empty array when it has none. The tests compare Serialize output with literal bytes
 * from Hex, then read bytes back to see what short, nil or longer input gives. CodeOf and
 * ExpectMemberless are templates, so one check serves several record types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/RandomModule_Random.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::S {
namespace {

using platform::MessagePackSerializer;
using shared::test::Hex;

template <class T>
std::int32_t CodeOf() {
    // The CRC-32 runs over Name(), which lacks the "S." prefix of FullName(), as UTF-16LE. The
    // cast turns hashes from 0x80000000 up into negative codes, so a changed name or encoding
    // gives a different code.
    return static_cast<std::int32_t>(rt::Crc32Utf16Le(T::StaticType().Name()));
}

TEST(CommandRecords, NamesGiveTheDocumentedCodes) {
    EXPECT_EQ(AccountInfoModule_SetUsername::StaticType().FullName(), "S.AccountInfoModule_SetUsername");
    EXPECT_EQ(CodeOf<AccountInfoModule_SetUsername>(), -28088123);
    EXPECT_EQ(CodeOf<ChallengesModule_AddProgress>(), 1788505945);
    EXPECT_EQ(CodeOf<ContractModule_CancelContract>(), 478926476);
    EXPECT_EQ(CodeOf<ContractModule_HardRefreshContracts>(), -2014883370);
    EXPECT_EQ(CodeOf<ContractModule_StartContract>(), -163965791);
    EXPECT_EQ(CodeOf<ContractModule_TakeContractReward>(), 1372327797);
    EXPECT_EQ(CodeOf<ContractModule_UnlockSlot>(), 128192221);
    EXPECT_EQ(CodeOf<PromoModule_UsePromo>(), -1040763236);
    EXPECT_EQ(CodeOf<RandomModule_Random>(), 1414486400);
    EXPECT_EQ(CodeOf<TutorialModule_CompleteCurrentTutorial>(), 331776524);
    EXPECT_EQ(CodeOf<TutorialModule_StartNextTutorial>(), 952927155);
    // Hashed from a literal, so this code is pinned without a record type.
    EXPECT_EQ(static_cast<std::int32_t>(rt::Crc32Utf16Le("SignalsRouterModule_ProcessSignal")), 36421198);
}

TEST(CommandRecords, DocumentedBytes) {
    ContractModule_StartContract start;
    start.slotId = 2;
    start.contractId = "x";
    // An array of three: nil at key 0, slotId 2 at key 1, then "x" as a one-character string (a1
    // 78) at key 2.
    EXPECT_EQ(MessagePackSerializer::Serialize(start), Hex("93 c0 02 a1 78"));

    // The array ends before isAdsSlot, so the flag reads as false. Once set, it is written as a
    // third element, c3.
    auto unlock = MessagePackSerializer::Deserialize<ContractModule_UnlockSlot>(Hex("92 c0 05"));
    EXPECT_EQ(unlock->slotId, 5);
    EXPECT_FALSE(unlock->isAdsSlot);
    unlock->isAdsSlot = true;
    EXPECT_EQ(MessagePackSerializer::Serialize(unlock), Hex("93 c0 05 c3"));

    PromoModule_UsePromo promo;
    promo.promocode = "AB";
    // The two members left unset are written as nil rather than dropped, so the array keeps its
    // four positions.
    EXPECT_EQ(MessagePackSerializer::Serialize(promo), Hex("94 c0 a2 41 42 c0 c0"));

    AccountInfoModule_SetUsername name;
    name.username = "";
    name.reason = shared::NicknameChangedReason::User;
    // An empty username is the empty string a0, while nil at the same key reads back as a null
    // one. The two must not be merged.
    EXPECT_EQ(MessagePackSerializer::Serialize(name), Hex("93 c0 a0 02"));
    EXPECT_TRUE(MessagePackSerializer::Deserialize<AccountInfoModule_SetUsername>(Hex("93 c0 c0 01"))
                    ->username.IsNull());

    // A default record still writes its member: nil for one that can be null, as here and in
    // AddProgress, and 00 for the integer in TakeContractReward.
    EXPECT_EQ(MessagePackSerializer::Serialize(ContractModule_CancelContract()), Hex("92 c0 c0"));
    EXPECT_EQ(MessagePackSerializer::Serialize(ContractModule_TakeContractReward()), Hex("92 c0 00"));
    EXPECT_EQ(MessagePackSerializer::Serialize(ChallengesModule_AddProgress()), Hex("92 c0 c0"));
}

template <class T>
void ExpectMemberless() {
    // Names the record type in a failure message, since the lines below are the same for each T.
    SCOPED_TRACE(T::StaticType().Name());
    EXPECT_EQ(MessagePackSerializer::Serialize(T()), Hex("90"));
    // Any array reads as a new record, all of it consumed.
    auto bytes = Hex("92 01 92 02 03 07");
    size_t read = 0;
    EXPECT_NE(MessagePackSerializer::Deserialize<T>(bytes, read), nullptr);
    // The outer array holds 01 and the nested array 92 02 03, five bytes in total. The final 07
    // lies outside it and must stay unread.
    EXPECT_EQ(read, 5u);
    // Nil gives a null pointer, unlike an empty array, which gives a record.
    EXPECT_EQ(MessagePackSerializer::Deserialize<T>(Hex("c0")), nullptr);
}

TEST(CommandRecords, MemberlessRecordsAreEmptyArrays) {
    ExpectMemberless<ContractModule_HardRefreshContracts>();
    ExpectMemberless<RandomModule_Random>();
    ExpectMemberless<TutorialModule_CompleteCurrentTutorial>();
    ExpectMemberless<TutorialModule_StartNextTutorial>();
}

TEST(CommandRecords, AddProgressCarriesTheChallengeEvent) {
    ChallengesModule_AddProgress add;
    add.challengeEvent = std::make_shared<shared::ChallengeEvent>();
    add.challengeEvent->ChallengeType = shared::ChallengeType::KillWeapon;
    add.challengeEvent->Amount = 1;
    // Parameters is null in a new event, so Emplace has to create the map before Add can fill it.
    add.challengeEvent->Parameters.Emplace().Add(shared::ChallengeParameterType::WeaponType, "Rifle");
    auto bytes = MessagePackSerializer::Serialize(add);
    // The event is nested in place as an array of three: type 7, amount 1, and a map of one entry
    // from key 3 to the five-character "Rifle".
    EXPECT_EQ(bytes, Hex("92 c0 93 07 01 81 03 a5 52 69 66 6c 65"));
    auto back = MessagePackSerializer::Deserialize<ChallengesModule_AddProgress>(bytes);
    // ASSERT ends the test here on null, before the lines below dereference the event.
    ASSERT_NE(back->challengeEvent, nullptr);
    EXPECT_EQ(back->challengeEvent->ChallengeType, shared::ChallengeType::KillWeapon);
    EXPECT_EQ((*back->challengeEvent->Parameters)[shared::ChallengeParameterType::WeaponType], "Rifle");
}

}  // namespace
}  // namespace fox::S
