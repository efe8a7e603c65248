/*
 * Checks the MessagePack form of the module states kept for a player. New states are compared with
 * literal bytes, filled ones are written, read and written again, and short or out-of-range input
 * is read to see which defaults or exceptions follow. Much of the checking concerns distinctions
 * that a careless change would lose: null against empty, absent against zero, and insertion order
 * against sorted order. ExpectFieldless runs one set of checks on states that have no fields.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/records/AccountInfoModuleState.h"
#include "shared-logic/records/ExperienceModuleState.h"
#include "shared-logic/records/IAPShopModuleState.h"
#include "shared-logic/records/ItemsModuleState.h"
#include "shared-logic/records/KeysModuleState.h"
#include "shared-logic/records/LeagueModuleState.h"
#include "shared-logic/records/ProgressionModuleState.h"
#include "shared-logic/records/PromoModuleState.h"
#include "shared-logic/records/RewardLevelModuleState.h"
#include "shared-logic/records/SignalsRouterModuleState.h"
#include "shared-logic/records/StatisticsModuleState.h"
#include "shared-logic/records/TutorialModuleState.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::shared {
namespace {

using platform::MessagePackSerializer;
using test::Hex;

TEST(ModuleStateRecords, FreshStatesOnTheWire) {
    // Unset containers, texts and lists are written as nil, while numbers are written as 0. The
    // element count is part of the format, so a new field changes these bytes.
    EXPECT_EQ(MessagePackSerializer::Serialize(AccountInfoModuleState()), Hex("94 c0 00 00 c0"));
    EXPECT_EQ(MessagePackSerializer::Serialize(ExperienceModuleState()), Hex("91 00"));
    EXPECT_EQ(MessagePackSerializer::Serialize(LeagueModuleState()), Hex("91 00"));
    EXPECT_EQ(MessagePackSerializer::Serialize(RewardLevelModuleState()), Hex("92 00 00"));
    EXPECT_EQ(MessagePackSerializer::Serialize(IAPShopModuleState()), Hex("91 00"));
    // Ten elements, with the nil at key 5 standing for BattleEndData.
    EXPECT_EQ(MessagePackSerializer::Serialize(ProgressionModuleState()),
              Hex("9a 00 00 00 00 00 c0 00 00 00 00"));
    EXPECT_EQ(MessagePackSerializer::Serialize(StatisticsModuleState()),
              Hex("99 c0 c0 00 c0 00 00 00 c0 c0"));
    EXPECT_EQ(MessagePackSerializer::Serialize(TutorialModuleState()), Hex("92 c0 c0"));
    // The registered name is independent of the C++ namespace: this type is fox::shared here, yet
    // its full name has another prefix.
    EXPECT_EQ(IAPShopModuleState::StaticType().FullName(),
              "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.IAPModule.IAPShopModuleState");
    EXPECT_EQ(S::PromoModuleState::StaticType().FullName(), "S.PromoModuleState");
}

TEST(ModuleStateRecords, AccountKeepsReasonsInTheOrderAdded) {
    AccountInfoModuleState account;
    account.Username = "Fox";
    account.IAPCount = 2;
    account.AvatarId = 5;
    // The set is null at first, and Emplace creates it. Without this line the inserts would have
    // no set to work on.
    account.NicknameChangedReasons.Emplace();
    account.NicknameChangedReasons->insert(NicknameChangedReason::User);
    account.NicknameChangedReasons->insert(NicknameChangedReason::Generated);
    // A second insert of User neither adds an entry nor moves the first one.
    account.NicknameChangedReasons->insert(NicknameChangedReason::User);
    auto bytes = MessagePackSerializer::Serialize(account);
    // The set is written as 92 02 00: User (2) first because it was added first, then Generated
    // (0). A sorted set would give 00 02.
    EXPECT_EQ(bytes, Hex("94 a3 46 6f 78 02 05 92 02 00"));
    auto back = MessagePackSerializer::Deserialize<AccountInfoModuleState>(bytes);
    EXPECT_EQ(back->Username, "Fox");
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    // An empty set stays distinct from a null one.
    account.NicknameChangedReasons->clear();
    // The reasons are the last element, so the final byte shows the empty set: 90, where a null
    // one would be c0.
    EXPECT_EQ(MessagePackSerializer::Serialize(account).back(), 0x90);
    EXPECT_TRUE(MessagePackSerializer::Deserialize<AccountInfoModuleState>(Hex("94 c0 00 00 90"))
                    ->NicknameChangedReasons.HasValue());
}

TEST(ModuleStateRecords, KeysTimersAreNilWhenAbsent) {
    KeysModuleState keys;
    keys.StorageKeysAmount = 3;
    keys.BonusStorageKeysAmount = 1;
    auto bytes = MessagePackSerializer::Serialize(keys);
    // The two timers sit between the amounts, at keys 1 and 2, and are written as nil when they
    // hold no value, so the bonus amount stays at key 3.
    EXPECT_EQ(bytes, Hex("94 03 c0 c0 01"));
    auto back = MessagePackSerializer::Deserialize<KeysModuleState>(bytes);
    EXPECT_FALSE(back->RefillKeysTime.has_value());
    EXPECT_FALSE(back->AutoAddKeysTime.has_value());

    keys.RefillKeysTime = 638'000'000'000'000'000;
    // Zero is a value, not a sign that the timer is absent, and must come back as 0 and not as an
    // empty optional.
    keys.AutoAddKeysTime = 0;
    back = MessagePackSerializer::Deserialize<KeysModuleState>(MessagePackSerializer::Serialize(keys));
    EXPECT_EQ(back->RefillKeysTime, 638'000'000'000'000'000);
    EXPECT_EQ(back->AutoAddKeysTime, 0);
}

TEST(ModuleStateRecords, ProgressionRoundTripAndShortArray) {
    ProgressionModuleState progress;
    progress.LastGameLoadedLocalUserTime = 1;
    progress.CreateStateUtcTime = 638'000'000'000'000'000;
    // Above the signed 32-bit limit of 2,147,483,647, so a narrower field would not bring this
    // number back.
    progress.SecondsInGame = 4'000'000'000;
    progress.SessionsTotal = 12;
    progress.BattleEndData.Emplace();
    auto end = std::make_shared<BattleEndData>();
    end->MapIndex = 2;
    end->ModeIndex = 1;
    end->MatchResult = 3;
    end->Amount = 9;
    progress.BattleEndData->push_back(end);
    progress.TotalBattlesFinished = 8;
    // A negative time has to survive as well.
    progress.NextReportDayLocalTime = -1;
    progress.BattleStartAmount = 10;
    progress.BattleStartTodayAmount = 2;
    auto bytes = MessagePackSerializer::Serialize(progress);
    auto back = MessagePackSerializer::Deserialize<ProgressionModuleState>(bytes);
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    // ASSERT guards the index below: with a wrong size the test stops instead of reading past the
    // end.
    ASSERT_EQ(back->BattleEndData->size(), 1u);
    EXPECT_EQ((*back->BattleEndData)[0]->MatchResult, 3);
    EXPECT_EQ(back->SecondsInGame, 4'000'000'000);
    // The four numbers are written in the order map, mode, result, amount, each in one byte.
    EXPECT_EQ(MessagePackSerializer::Serialize(*end), Hex("94 02 01 03 09"));

    // Five elements fill keys 0 to 4, so SessionsTotal at key 4 gets 5. BattleEndData at key 5 is
    // missing and reads as null, and the numbers after it read as 0.
    auto shortOne = MessagePackSerializer::Deserialize<ProgressionModuleState>(Hex("95 01 02 03 04 05"));
    EXPECT_EQ(shortOne->LastGameLoadedLocalUserTime, 1);
    EXPECT_EQ(shortOne->SessionsTotal, 5);
    EXPECT_TRUE(shortOne->BattleEndData.IsNull());
    EXPECT_EQ(shortOne->TotalBattlesFinished, 0);
    EXPECT_EQ(shortOne->BattleStartTodayAmount, 0);
}

TEST(ModuleStateRecords, StatisticsKeysAreBytesAndKeepOrder) {
    StatisticsModuleState stats;
    // HeadShot is 19 (hex 13) and Victory is 0. Adding the larger key first shows that the map is
    // not sorted.
    stats.Achievements.Emplace().Add(AchievementKeysType::HeadShot, 3);
    stats.Achievements->Add(AchievementKeysType::Victory, 1);
    // Integers up to 127 take one byte. 200 is larger, so it needs the prefix cc and is written as
    // cc c8.
    stats.PlayedMatchType.Emplace().Add(200, 4);
    stats.PlayedMatchResults.Emplace().Add(MatchResult::Leave, 2);
    stats.PlayedMatchResults->Add(MatchResult::Win, 1);
    stats.MatchCount = 3;
    // Creates the map without filling it, so key 8 is written as 80, while the untouched history
    // at key 7 stays c0.
    stats.PlayedMap.Emplace();
    auto bytes = MessagePackSerializer::Serialize(stats);
    EXPECT_EQ(bytes, Hex("99 82 13 03 00 01 81 cc c8 04 03 82 03 02 01 01 00 00 00 c0 80"));
    auto back = MessagePackSerializer::Deserialize<StatisticsModuleState>(bytes);
    // This holds only if reading keeps the entry order of the maps and the difference between null
    // and empty.
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    EXPECT_EQ((*back->Achievements)[AchievementKeysType::HeadShot], 3);
    EXPECT_TRUE(back->MatchStatisticsHistory.IsNull());
    EXPECT_TRUE(back->PlayedMap.HasValue());

    MatchStatistic match;
    match.Kills = 4;
    match.MatchType = 5;
    match.Result = MatchResult::Lose;
    match.Map = 200;
    // Kills 4, two unset zeros, match type 5, Lose as 2, then map 200 in its two-byte form.
    EXPECT_EQ(MessagePackSerializer::Serialize(match), Hex("96 04 00 00 05 02 cc c8"));
    EXPECT_EQ(MessagePackSerializer::Deserialize<MatchStatistic>(Hex("96 04 00 00 05 02 cc c8"))->Map, 200);
    // Byte fields and byte keys refuse integers above 255.
    EXPECT_ANY_THROW(MessagePackSerializer::Deserialize<MatchStatistic>(Hex("96 00 00 00 cd 01 00 00 00")));
    // cd 01 00 is 256, the smallest integer that does not fit in a byte. Here it stands at key 5,
    // the map; cutting it down to a byte would silently turn it into 0.
    EXPECT_ANY_THROW(MessagePackSerializer::Deserialize<MatchStatistic>(Hex("96 00 00 00 00 00 cd 01 00")));
    // The same 256 as a key of Achievements, the map at key 0.
    EXPECT_ANY_THROW(MessagePackSerializer::Deserialize<StatisticsModuleState>(Hex("91 81 cd 01 00 01")));
}

TEST(ModuleStateRecords, TutorialNullsStayDistinctFromEmpty) {
    TutorialModuleState tutorial;
    tutorial.CurrentTutorialId = "";
    // The second entry is a null text inside a list that itself exists, so null has to be kept at
    // both levels.
    tutorial.CompleteTutorials = rt::List<rt::Nullable<std::string>>{"intro", nullptr};
    auto bytes = MessagePackSerializer::Serialize(tutorial);
    // The empty id is a0, the list has two entries, and its null entry is c0. A new state would
    // write c0 for both fields.
    EXPECT_EQ(bytes, Hex("92 a0 92 a5 69 6e 74 72 6f c0"));
    auto back = MessagePackSerializer::Deserialize<TutorialModuleState>(bytes);
    EXPECT_FALSE(back->CurrentTutorialId.IsNull());
    EXPECT_TRUE((*back->CompleteTutorials)[1].IsNull());
}

template <class T>
void ExpectFieldless() {
    // Shows the state type when a check fails, as the calls share these lines.
    SCOPED_TRACE(T::StaticType().Name());
    EXPECT_EQ(MessagePackSerializer::Serialize(T()), Hex("90"));
    size_t read = 0;
    auto bytes = Hex("93 01 a1 78 91 c0 ff");
    EXPECT_NE(MessagePackSerializer::Deserialize<T>(bytes, read), nullptr);
    // The array holds 1, "x" and a nested array with nil: one header byte plus 1 + 2 + 2 makes 6.
    // The reader must skip nested values whole and stop before ff.
    EXPECT_EQ(read, 6u);
    // Nil is the exception: it gives no state at all, just a null pointer.
    EXPECT_EQ(MessagePackSerializer::Deserialize<T>(Hex("c0")), nullptr);
}

TEST(ModuleStateRecords, FieldlessStatesReadAnyArray) {
    ExpectFieldless<ItemsModuleState>();
    ExpectFieldless<SignalsRouterModuleState>();
    ExpectFieldless<S::PromoModuleState>();
}

}  // namespace
}  // namespace fox::shared
