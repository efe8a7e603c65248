/*
 * Builds batches of serialized commands and compares the back-end's verdict with an expected
 * refusal text, which names the row, the command's serial and the evidence it lacked. The tests
 * work at two levels. GrantRules hands a batch straight to GrantCheck::Replay over a copy of a
 * prepared profile, so a case leaves no trace for the next one. GrantPeerTest runs the commands on
 * a client engine first, sends them through BackendPeer, and then compares the stored profile, the
 * unspent match reports and the log. Both levels share the envelope helpers at the top. The
 * serials in the expected texts count the set-up commands too, so adding or removing one shifts
 * the expected texts of the tests that use it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/BattleGrants.h"
#include "peers/backend/Charges.h"
#include "peers/backend/ContractCharges.h"
#include "peers/backend/GrantCheck.h"
#include "peers/backend/GrantPolicy.h"
#include "peers/backend/MatchReportStore.h"
#include "peers/backend/ProfileStore.h"
#include "peers/backend/StoreReceipts.h"
#include "peers/link/PeerSigningKey.h"
#include "peers/tests/backend/StoreReceiptSupport.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/store/ScriptedStore.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/base/DefaultStateFactory.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/CommandRecords.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/CaseIsReadySharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ChooseAdRewardSharedLogicSignal.h"
#include "shared-logic/signals/ConsoleCaseRewardSetTimerSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/ForceHideAllOfferSignals.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/GameLoadedSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"
#include "shared-logic/signals/InitContractsSharedLogicSignal.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/NextRewardLevelSharedLogicSignal.h"
#include "shared-logic/signals/NotEnoughCurrencySharedLogicSignal.h"
#include "shared-logic/signals/RefillStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RequestMissedAutoKeysSharedLogicSignal.h"
#include "shared-logic/signals/SelectDefaultEquipmentSharedLogicSignal.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockAllSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpdateDoublePriceCooldownSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"

// The back-end peer grants only what it can back: the table of every command and routed signal, paid
// actions with their charge, battle grants within the match host's report, and command times.
namespace fox::peers {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace grant_policy_tests {

using shared::MatchResult;
using Envelope = std::shared_ptr<S::CommandContainer>;

// Definitions are read from the source tree, so the prices, level rewards and pack contents quoted
// in the expected texts must change together with the content files.
const std::filesystem::path kContent = std::filesystem::path(FOX_SOURCE_DIR) / "content";
// A fixed clock: reports, commands and the peer's own time derive from it, so the outcome does not
// depend on the day the tests run.
const std::int64_t kNow = rt::DateTime(2026, 5, 4, 12, 0, 0).Ticks();
// Ticks are 100 ns long, so a second is 10'000'000 of them and a minute 600'000'000.
constexpr std::int64_t kMinute = 60LL * 10'000'000;

// Wraps a record with the command id registered under its type name. The record is serialized here
// and now, so changing it after the call does not reach the envelope; callers fill their fields
// first.
template <class R>
Envelope Of(std::shared_ptr<R> record) {
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = shared::CommandCode::CodeByName(rt::TypeOf<R>().Name());
    envelope->CommandData = shared::Serializer::Serialize(record);
    return envelope;
}

// Routed signals travel under one command id, that of the router's record. Which signal it is can
// only be learnt by deserializing CommandData, as PriceOfSample does.
Envelope Routed(std::shared_ptr<shared::ISharedLogicSignal> signal) {
    auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
    record->signal = std::move(signal);
    return Of(record);
}

// Forwards its arguments to the signal's constructor; without arguments the signal is
// default-constructed, which is enough for samples whose content does not matter to the check.
template <class T, class... A>
Envelope Sig(A&&... args) {
    return Routed(std::make_shared<T>(std::forward<A>(args)...));
}

// The sign decides what the command means to the check: a positive amount asks for a grant, a
// negative one is a spend that can serve as a charge, and zero changes nothing.
// Count("CURRENCY_HARD", -20), for example, is the payment for PACK_SOFT_SMALL.
Envelope Count(const std::string& id, std::int32_t amount) {
    return Sig<shared::ChangeItemCountSharedLogicSignal>(id, amount);
}

// The payload is nested twice: the record's bytes lie inside the envelope, and the envelope's
// bytes inside the command. `serial` has to follow the last serial of the engine that will run the
// command, so callers pass CommandSerialNumber() + 1, or more when they build several commands
// before running any.
std::shared_ptr<shared::Command> CommandOf(std::int32_t serial, std::int64_t ticks,
                                           const Envelope& envelope) {
    auto command = std::make_shared<shared::Command>();
    command->SerialNumber = serial;
    command->Timestamp = ticks;
    command->SerializedCommandData = shared::Serializer::Serialize(envelope);
    return command;
}

// The signals of a match's end as the client sends them, for map 1 in mode 2.
Envelope EndBattle(MatchResult result, std::int32_t amount = 1) {
    // Map and mode agree with Report(), so that a case is judged on the one value it varies.
    // `amount` is the number of battles claimed; a single report does not back an amount of 2.
    auto data = std::make_shared<shared::BattleEndData>();
    data->MapIndex = 1;
    data->ModeIndex = 2;
    data->MatchResult = static_cast<std::int32_t>(result);
    data->Amount = amount;
    auto signal = std::make_shared<shared::EndBattleSharedLogicSignal>();
    signal->BattleEndData = data;
    return Routed(signal);
}
// The signal takes the place before the result, the other way round from this helper. The default
// place 1 lies within the reported team of five.
Envelope League(MatchResult result, std::int32_t place = 1) {
    return Sig<shared::UpdateLeagueScoresSharedLogicSignal>(place, result);
}
// The defaults stay within Report(): one death, as reported, and 0 of its 2 assists. A claim may
// ask for less than the report lists, but 4 kills against its 3 are refused.
Envelope Statistic(MatchResult result, std::int32_t kills, std::int32_t deaths = 1,
                   std::int32_t assists = 0) {
    auto statistic = std::make_shared<shared::MatchStatistic>();
    statistic->Kills = kills;
    statistic->Deaths = deaths;
    statistic->Assists = assists;
    statistic->Map = 1;
    statistic->MatchType = 2;
    statistic->Result = result;
    auto signal = std::make_shared<shared::EndGamePlayerStatisticSharedLogicSignal>();
    signal->MatchStatistic = statistic;
    return Routed(signal);
}
// By default it claims no achievement and no new league, so only the match's result has to agree
// with the report. Setting `newLeague` also needs a league update in the same batch that reached
// one.
Envelope Keys(MatchResult result, std::vector<shared::protocol::PointType> points = {},
              std::int32_t place = 1, bool newLeague = false) {
    return Sig<shared::AddAchievementKeysSharedLogicSignal>(std::move(points), result, place, newLeague);
}

// The host's report of one player's match on map 1 in mode 2: 3 kills, a death, 2 assists,
// FirstBlood, a team of five.
link::MatchReport Report(const std::string& match, const rt::Guid& player, MatchResult result) {
    // These values are the upper bounds the battle tests probe: a fourth kill, a sixth place or an
    // achievement other than FirstBlood goes beyond the report. `player` must be the one whose
    // batch is checked, because reports are looked up by player.
    link::MatchReport report;
    report.MatchId = match;
    report.Map = 1;
    report.Mode = 2;
    report.EndTime = rt::DateTime(kNow, rt::DateTimeKind::Utc);
    link::MatchReportParticipant me;
    me.PlayerId = player;
    me.Team = 1;
    me.Kills = 3;
    me.Deaths = 1;
    me.Assists = 2;
    me.Result = result;
    me.Achievements = {shared::protocol::PointType::FirstBlood};
    me.TeamSize = 5;
    report.Participants.push_back(me);
    return report;
}

// Loaded once, on the first call, and kept for the rest of the run: the static owns the
// definitions behind the returned reference, and the GrantRules engines share them.
const std::shared_ptr<shared::Definitions>& SampleRules() {
    static const PeerDefinitions definitions(kContent / "definitions", 1);
    return definitions.Rules();
}

// One batch's check on the rules of the sample game, over a new player's profile with currency to
// pay with: its refusal, or none (the rules' own failures count as none: the table let it run).
class GrantRules {
public:
    // `experience` raises the player's level first, leaving its rewards pending.
    // `currencies` are given 100 000 each first; `hard` gives the player that much hard currency last.
    explicit GrantRules(std::int32_t experience = 0,
                        std::vector<const char*> currencies = {"CURRENCY_SOFT", "CURRENCY_WEAPONUPGRADE"},
                        std::int32_t hard = 0)
        : store_({}), reports_(store_.Database()) {
        // The set-up commands run directly on the engine, without GrantCheck, and each takes one
        // serial. With the two default currencies a batch therefore starts at serial 3; giving
        // hard currency or experience adds one more and moves the start to 4.
        shared::SharedLogicCore engine(shared::game::DefaultStateFactory().MakeDefaultState(player_),
                                       SampleRules());
        // The set-up is dated a minute before kNow, the time Check() gives to the batch, so the
        // history lies before the commands under test.
        for (const char* currency : currencies)
            engine.Process(
                *CommandOf(engine.CommandSerialNumber() + 1, kNow - kMinute, Count(currency, 100'000)));
        // Skipped at zero instead of sent as an empty change: a command of no effect would still
        // take a serial and shift the numbers in the expected refusals.
        if (hard > 0)
            engine.Process(
                *CommandOf(engine.CommandSerialNumber() + 1, kNow - kMinute, Count("CURRENCY_HARD", hard)));
        // Experience comes last, so its serial follows the currencies'. The level it reaches stays
        // unclaimed, which is the state the level reward test starts from.
        if (experience > 0)
            engine.Process(*CommandOf(engine.CommandSerialNumber() + 1, kNow - kMinute,
                                      Sig<shared::AddExperienceSharedLogicSignal>(experience)));
        // Only the bytes are kept. Later engines are built from them, so none of them shares live
        // state with this one.
        profile_ = engine.SerializedState();
    }

    // Gives an independent engine on each call. Replaying a batch changes that copy alone, never
    // profile_, which is why one GrantRules can serve a whole table of cases.
    std::unique_ptr<shared::SharedLogicCore> Engine() const {
        return std::make_unique<shared::SharedLogicCore>(
            shared::Serializer::Deserialize<S::UserProfile>(profile_), SampleRules());
    }
    // The report is stored both as an object and in its MessagePack form, with kNow as the time of
    // receipt. Check() only replays, so a stored report is available in full again to the next
    // Check().
    void Reported(const link::MatchReport& report) {
        reports_.Add(report, platform::MessagePackSerializer::Serialize(report), kNow);
    }
    // `make` builds the batch from the engine it will run on.
    std::optional<GrantRefusal> Check(
        const std::function<std::vector<Envelope>(shared::SharedLogicCore&)>& make,
        bool developerMode = false) {
        // `make` and the replay get the same engine, so a batch can take item ids from it or alter
        // its definitions before the commands run.
        auto engine = Engine();
        std::vector<std::shared_ptr<shared::Command>> commands;
        // None of the commands has run yet, so the engine's serial stands still and the count of
        // commands already built is added by hand. From a profile at serial 2, a batch of three
        // gets 3, 4 and 5.
        for (const Envelope& envelope : make(*engine))
            commands.push_back(
                CommandOf(engine->CommandSerialNumber() + 1 + static_cast<std::int32_t>(commands.size()),
                          kNow, envelope));
        // The context holds pointers to this object's stores and key, which outlive the check
        // because it is local to this call.
        GrantContext context;
        context.player = player_;
        context.developerMode = developerMode;
        // Null until UseStore() has been called; in that state the check has no key to verify a
        // store receipt with.
        context.storeKey = storeKey_ ? &*storeKey_ : nullptr;
        context.storePackage = platform::store::ScriptedStore::kPackageName;
        context.receipts = &receipts_;
        context.nowTicks = kNow;
        context.reports = &reports_;
        GrantCheck check(context);
        try {
            // Replay both judges the commands and runs them on the engine, so later commands are
            // judged against the state the earlier ones left. It returns the first refusal, or
            // none when the batch passes.
            return check.Replay(*engine, commands);
        } catch (const std::exception&) {
            // An exception from the rules comes back in the same form as an accepted batch, so "no
            // refusal" does not prove that the commands ran to the end. The case purchase test
            // replays by hand to tell the two apart.
            return std::nullopt;
        }
    }
    const rt::Guid& Player() const { return player_; }
    // Receipts signed with the key's private half verify.
    void UseStore(link::PeerVerifyKey key) { storeKey_ = std::move(key); }
    // Runs the commands on the stored profile unchecked, as the player's history before the batch.
    void Prepare(const std::vector<Envelope>& history) {
        // Unlike in Check(), each command runs before the next is built, so the engine's own
        // serial moves on by itself. The serials used here stay used: two commands of history
        // after the two default currencies make the next batch start at 5.
        auto engine = Engine();
        for (const Envelope& envelope : history)
            engine->Process(*CommandOf(engine->CommandSerialNumber() + 1, kNow - kMinute, envelope));
        profile_ = engine->SerializedState();
    }

private:
    // A fixed id, shared by the profile, the reports and the check's context. A test that stores a
    // report has to build it with Player(), or it belongs to somebody else.
    rt::Guid player_ = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // Declared before the reports and the receipts, which take its database when they are
    // constructed. Members are initialized in declaration order and destroyed in reverse, so the
    // database exists for as long as both of them do.
    ProfileStore store_;
    MatchReportStore reports_;
    RedeemedReceipts receipts_{store_.Database()};
    // Empty unless a test sells through the store. It holds the public half only; the test keeps
    // the signing key.
    std::optional<link::PeerVerifyKey> storeKey_;
    // The serialized starting state for each check, written by the constructor and by Prepare()
    // and by nothing else.
    rt::Bytes profile_;
};

// The upgrade signal names an item by the numeric id it has in the inventory, not by its
// definition's name, so the id must come from the engine, or from one with the same profile, that
// will run the command. The item has to be in the inventory already.
std::shared_ptr<shared::protocol::IdIntData> IdOf(shared::SharedLogicCore& engine, const std::string& item) {
    const auto& items = engine.Module<shared::InventoryModule>().Inventory()->ItemsMap;
    return std::make_shared<shared::protocol::IdIntData>(items.at(item)->Id()->Id);
}

// The same command can be free, paid or without effect, depending on the state it meets:
// contract_1 in a free slot costs 100 soft, while in a busy slot the rules ignore it and no price
// is asked.
Envelope StartContract(std::int32_t slot, const std::string& contract) {
    auto record = std::make_shared<S::ContractModule_StartContract>();
    record->slotId = slot;
    record->contractId = contract;
    return Of(record);
}
// `byAdvert` decides which evidence is wanted: false asks for a charge of the slot item's price,
// true for a watched advert's outcome, which a currency charge does not replace.
Envelope UnlockSlot(std::int32_t slot, bool byAdvert) {
    auto record = std::make_shared<S::ContractModule_UnlockSlot>();
    record->slotId = slot;
    record->isAdsSlot = byAdvert;
    return Of(record);
}

// The price a paid row's command costs: a routed signal's, or a contract command's.
std::optional<ItemPrice> PriceOfSample(const Envelope& envelope, shared::SharedLogicCore& engine) {
    // The outer id only tells a routed signal from a command of its own, so a signal has to be
    // unpacked before its price can be looked up.
    if (envelope->CommandId == shared::CommandCode::Of<S::SignalsRouterModule_ProcessSignal>()) {
        const auto signal =
            shared::Serializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(*envelope->CommandData)
                ->signal;
        // The general prices are asked first and the contract prices second. An empty answer from
        // the first means only that it knows no price for this signal; a slot item such as
        // CONTRACT_SLOT_1 is priced on the contract side.
        if (auto price = ChargeEvidence::PriceOf(*signal, engine)) return price;
        // The contract overload takes a plain rt::Object, hence the cast. It is a reference cast,
        // so a signal that is no rt::Object would throw std::bad_cast instead of giving an empty
        // price.
        return ContractCharges::PriceOf(dynamic_cast<const rt::Object&>(*signal), engine);
    }
    if (envelope->CommandId == shared::CommandCode::Of<S::ContractModule_StartContract>())
        return ContractCharges::PriceOf(
            *shared::Serializer::Deserialize<S::ContractModule_StartContract>(*envelope->CommandData),
            engine);
    // Whatever is left is taken for a slot unlock. A further command with a price of its own needs
    // its branch above this line, or its bytes would be decoded as the wrong record.
    return ContractCharges::PriceOf(
        *shared::Serializer::Deserialize<S::ContractModule_UnlockSlot>(*envelope->CommandData), engine);
}

// A command of each row, as a client would send it.
struct RowSample {
    // Must equal the policy row's name exactly, since both table tests match on it. The view
    // points at a string literal, so it stays valid for the whole run.
    std::string_view row;
    // Takes the engine because some commands cannot be built without it: the upgrade sample needs
    // the id RIFLE_AR has in that profile. Samples that need nothing from it ignore the argument.
    std::function<Envelope(shared::SharedLogicCore&)> make;
};

// For signals whose default-constructed form is enough to reach their row: the row is found by the
// signal's type, not by its values.
template <class T>
std::function<Envelope(shared::SharedLogicCore&)> Plain() {
    return [](shared::SharedLogicCore&) { return Sig<T>(); };
}
// The same for records sent as commands of their own, found by their command id.
template <class R>
std::function<Envelope(shared::SharedLogicCore&)> PlainRecord() {
    return [](shared::SharedLogicCore&) { return Of(std::make_shared<R>()); };
}

// Serves two tests: one requires an entry here for each policy row, the other runs each entry
// against its row's kind. A new row therefore needs an entry, with values that make the command a
// real grant; a count change of 0, for instance, would pass without evidence and fail the grant
// checks.
const std::vector<RowSample>& Samples() {
    using E = shared::SharedLogicCore&;
    static const std::vector<RowSample> samples{
        {"AddAchievementKeysSharedLogicSignal", [](E) { return Keys(MatchResult::Win); }},
        {"AddExperienceSharedLogicSignal", [](E) { return Sig<shared::AddExperienceSharedLogicSignal>(10); }},
        {"AutoAddStorageKeysSharedLogicSignal", Plain<shared::AutoAddStorageKeysSharedLogicSignal>()},
        {"ChangeItemCountSharedLogicSignal", [](E) { return Count("CONTRACT_SLOT_1", 1); }},
        {"EquipItemSharedLogicSignal", Plain<shared::EquipItemSharedLogicSignal>()},
        {"EquipUpgradeSharedLogicSignal", Plain<shared::EquipUpgradeSharedLogicSignal>()},
        {"RefillStorageKeysSharedLogicSignal", Plain<shared::RefillStorageKeysSharedLogicSignal>()},
        {"RequestMissedAutoKeysSharedLogicSignal", Plain<shared::RequestMissedAutoKeysSharedLogicSignal>()},
        {"SelectDefaultEquipmentSharedLogicSignal",
         [](E) { return Sig<shared::SelectDefaultEquipmentSharedLogicSignal>(1); }},
        {"SetAvatarIdSharedLogicSignal", [](E) { return Sig<shared::SetAvatarIdSharedLogicSignal>(3); }},
        {"SharedLogicTestSignal", Plain<shared::SharedLogicTestSignal>()},
        {"UnEquipUpgradeSharedLogicSignal", Plain<shared::UnEquipUpgradeSharedLogicSignal>()},
        {"UnlockUpgradeSharedLogicSignal",
         [](E) { return Sig<shared::UnlockUpgradeSharedLogicSignal>(std::string("SCOPE_RED_DOT")); }},
        {"UpdateLeagueScoresSharedLogicSignal", [](E) { return League(MatchResult::Win); }},
        {"UpgradeItemLevelSharedLogicSignal",
         [](E e) { return Sig<shared::UpgradeItemLevelSharedLogicSignal>(IdOf(e, "RIFLE_AR")); }},
        {"BuyShopItemSharedLogicSignal", Plain<shared::BuyShopItemSharedLogicSignal>()},
        {"InitShopSharedLogicSignal", Plain<shared::InitShopSharedLogicSignal>()},
        {"UpdateShopTabSharedLogicSignal", Plain<shared::UpdateShopTabSharedLogicSignal>()},
        {"ConstructCaseSharedLogicSignal", Plain<shared::ConstructCaseSharedLogicSignal>()},
        {"CaseIsReadySharedLogicSignal", Plain<shared::CaseIsReadySharedLogicSignal>()},
        {"GiveAllSharedLogicSignal", Plain<shared::GiveAllSharedLogicSignal>()},
        {"NotEnoughCurrencySharedLogicSignal", Plain<shared::NotEnoughCurrencySharedLogicSignal>()},
        {"UnlockItemSharedLogicSignal",
         [](E) { return Sig<shared::UnlockItemSharedLogicSignal>(std::string("SMG_VIPER")); }},
        {"NextRewardLevelSharedLogicSignal", Plain<shared::NextRewardLevelSharedLogicSignal>()},
        {"UnlockAllSharedLogicSignal", Plain<shared::UnlockAllSharedLogicSignal>()},
        {"AdRewardSharedLogicSignal", Plain<shared::AdRewardSharedLogicSignal>()},
        {"ForceShowOfferSignals", Plain<shared::ForceShowOfferSignals>()},
        {"ForceHideAllOfferSignals", Plain<shared::ForceHideAllOfferSignals>()},
        {"InitContractsSharedLogicSignal", Plain<shared::InitContractsSharedLogicSignal>()},
        {"EndGamePlayerStatisticSharedLogicSignal", [](E) { return Statistic(MatchResult::Win, 3); }},
        {"GameLoadedSharedLogicSignal", Plain<shared::GameLoadedSharedLogicSignal>()},
        {"EndBattleSharedLogicSignal", [](E) { return EndBattle(MatchResult::Win); }},
        {"BattleStartedSharedLogicSignal", Plain<shared::BattleStartedSharedLogicSignal>()},
        {"UpdateDoublePriceCooldownSharedLogicSignal",
         Plain<shared::UpdateDoublePriceCooldownSharedLogicSignal>()},
        {"ChooseAdRewardSharedLogicSignal", Plain<shared::ChooseAdRewardSharedLogicSignal>()},
        {"InitAdRewardSharedLogicSignal", Plain<shared::InitAdRewardSharedLogicSignal>()},
        {"ConsoleCaseRewardSetTimerSignal", Plain<shared::ConsoleCaseRewardSetTimerSignal>()},
        {"AdLobbyRewardSharedLogicSignal", Plain<shared::AdLobbyRewardSharedLogicSignal>()},
        {"SignalsRouterModule_ProcessSignal", PlainRecord<S::SignalsRouterModule_ProcessSignal>()},
        {"PromoModule_UsePromo",
         [](E) {
             // Carries the effect as well as the code: the function to run and its parameter are
             // part of the command, so the client would be choosing its own reward if the row let
             // it run bare.
             auto promo = std::make_shared<S::PromoModule_UsePromo>();
             promo->promocode = std::string("CODE");
             promo->function = std::string("add_exp");
             promo->parameter = std::string("10");
             return Of(promo);
         }},
        {"TutorialModule_CompleteCurrentTutorial", PlainRecord<S::TutorialModule_CompleteCurrentTutorial>()},
        {"TutorialModule_StartNextTutorial", PlainRecord<S::TutorialModule_StartNextTutorial>()},
        {"AccountInfoModule_SetUsername", PlainRecord<S::AccountInfoModule_SetUsername>()},
        {"IAPShopModule_PurchaseIAP",
         [](E) {
             // Left without a receipt on purpose of the row test, which expects a bare grant to be
             // refused. The store offer test builds the same record with a signed receipt.
             auto purchase = std::make_shared<S::IAPShopModule_PurchaseIAP>();
             purchase->id = std::string("PACK_HARD_SMALL");
             return Of(purchase);
         }},
        {"ChallengesModule_AddProgress", PlainRecord<S::ChallengesModule_AddProgress>()},
        {"ContractModule_StartContract", [](E) { return StartContract(0, "contract_1"); }},
        {"ContractModule_TakeContractReward", PlainRecord<S::ContractModule_TakeContractReward>()},
        {"ContractModule_CancelContract", PlainRecord<S::ContractModule_CancelContract>()},
        {"ContractModule_UnlockSlot", [](E) { return UnlockSlot(1, false); }},
        {"ContractModule_HardRefreshContracts", PlainRecord<S::ContractModule_HardRefreshContracts>()},
    };
    return samples;
}

// A row can accept several kinds of evidence, any one of which may back its command, so this asks
// whether `kind` is among them and not whether it is the only one.
bool Has(const GrantRow& row, EvidenceKind kind) {
    return std::find(row.evidence.begin(), row.evidence.end(), kind) != row.evidence.end();
}

// Works by counting. Each signal class and each command handler must find a row, and the number of
// finds must equal the number of rows, so a row left behind after its signal or command is gone
// makes the totals differ.
TEST(GrantPolicy, EveryRulesSignalAndCommandHasItsRowAndEveryRowAnOwner) {
    std::size_t owned = 0;
    for (const shared::SharedLogicSignalClass& signal : shared::SharedLogicSignals::All()) {
        const GrantRow* row = GrantPolicy::ForSignal(*signal.Class.Type);
        // ASSERT, not EXPECT: the next line dereferences the row.
        ASSERT_NE(row, nullptr) << signal.Class.Type->Name() << " has no row";
        // Catches a lookup that finds a row by type but whose written name differs. The refusal
        // texts print this name, and Samples() is matched on it.
        EXPECT_EQ(row->name, signal.Class.Type->Name());
        ++owned;
    }
    for (const shared::CommandHandler& handler : shared::calls::CommandTable()) {
        const GrantRow* row = GrantPolicy::ForCommand(handler.CommandId);
        // Used for the failure message only; a handler without a known record type is reported by
        // its numeric id instead.
        const auto* record = shared::CommandRecords::Find(handler.CommandId);
        ASSERT_NE(row, nullptr) << (record ? record->Type->Name() : std::to_string(handler.CommandId))
                                << " has no row";
        ++owned;
    }
    EXPECT_EQ(owned, GrantPolicy::Rows().size()) << "a row names no signal or command of the rules";
    // 38 signals and 12 commands, 50 rows in all. The totals are pinned, so even a signal that
    // arrives together with its row fails here until the number is raised, which makes the
    // addition a deliberate step.
    EXPECT_EQ(GrantPolicy::Rows().size(), 38u + 12u);
    // Every row has its sample below, so that the next test covers it.
    for (const GrantRow& row : GrantPolicy::Rows())
        EXPECT_TRUE(std::any_of(Samples().begin(), Samples().end(), [&](const RowSample& sample) {
            return sample.row == row.name;
        })) << row.name;
}

// Each row as the table says: an action runs bare; a paid action only with its charge; a grant is
// refused without its evidence and runs with it; a developer row only in developer mode.
TEST(GrantPolicy, EachRowTakesACommandAsItsKindSays) {
    // The default set-up takes serials 1 and 2, hence the "(serial 3)" in the texts below. The
    // currencies it gives are there for the paid rows' charges.
    GrantRules rules;
    // A single report is enough for all battle samples: they claim a Win within its values, and
    // each Check() finds it unspent again.
    rules.Reported(Report("match-1", rules.Player(), MatchResult::Win));
    for (const RowSample& sample : Samples()) {
        SCOPED_TRACE(std::string(sample.row));
        const GrantRow* row = GrantPolicy::Find(sample.row);
        // A sample whose name matches no row would otherwise be dereferenced in the switch below.
        ASSERT_NE(row, nullptr);
        // "Bare" means the command alone in its batch, with no charge, receipt or claim beside it.
        // The match report stored above is the one piece of evidence a bare command can still
        // find.
        const auto bare = [&](shared::SharedLogicCore& e) { return std::vector<Envelope>{sample.make(e)}; };
        const auto refused = rules.Check(bare);
        const auto developer = rules.Check(bare, true);
        switch (row->kind) {
            case GrantRowKind::Action: EXPECT_FALSE(refused) << refused->text; break;
            case GrantRowKind::Developer:
                ASSERT_TRUE(refused);
                // A developer command gets a code of its own; a command that merely lacks evidence
                // gets WRONG_REQUEST_DATA, as in the branches below.
                EXPECT_EQ(refused->code, S::ResponseCode::UNSUPPORTED_COMMANDS);
                EXPECT_EQ(refused->text, "developer command " + std::string(row->name) +
                                             " (serial 3): the back-end is not in developer mode");
                EXPECT_FALSE(developer) << developer->text;
                break;
            case GrantRowKind::PaidAction:
            case GrantRowKind::Grant: {
                // The start of the refusal, up to the serial: "paid action
                // UpgradeItemLevelSharedLogicSignal" or "grant AddExperienceSharedLogicSignal",
                // for example.
                const std::string label =
                    (row->kind == GrantRowKind::PaidAction ? "paid action " : "grant ") +
                    std::string(row->name);
                // Battle grants run on the report; its own evidence is taken by the first try.
                if (Has(*row, EvidenceKind::MatchReport)) {
                    // Not refused even though it ran bare, because the report is stored outside
                    // the batch.
                    EXPECT_FALSE(refused) << refused->text;
                    // The same command twice in one batch. A report backs each kind of battle
                    // grant once, so the first, at serial 3, takes that use and the second, at
                    // serial 4, finds none left.
                    const auto noReport = [&](shared::SharedLogicCore& e) {
                        return std::vector<Envelope>{sample.make(e), sample.make(e)};
                    };
                    const auto twice = rules.Check(noReport);
                    ASSERT_TRUE(twice);
                    EXPECT_EQ(twice->text, label + " (serial 4): no match report nor developer mode");
                    // Leaves the switch before the checks below, which expect the bare command to
                    // have been refused.
                    break;
                }
                ASSERT_TRUE(refused);
                EXPECT_EQ(refused->code, S::ResponseCode::WRONG_REQUEST_DATA);
                // rfind with position 0 is a starts-with test. Only the beginning is compared,
                // since the rest lists the evidence the row would accept and differs from row to
                // row.
                EXPECT_EQ(refused->text.rfind(label + " (serial 3): no ", 0), 0u) << refused->text;
                if (Has(*row, EvidenceKind::Charge)) {
                    // The price is taken from the engine before either command runs, so it is the
                    // price the action will meet. For RIFLE_AR that is 30 CURRENCY_WEAPONUPGRADE,
                    // and the batch becomes the upgrade followed by a change of -30.
                    const auto paid = [&](shared::SharedLogicCore& e) {
                        const auto price = PriceOfSample(sample.make(e), e);
                        EXPECT_TRUE(price);
                        // EXPECT does not leave the lambda, so the missing price is caught here
                        // before it is dereferenced. The empty batch that follows adds no second
                        // failure.
                        if (!price) return std::vector<Envelope>{};
                        return std::vector<Envelope>{sample.make(e), Count(price->currency, -price->cost)};
                    };
                    const auto charged = rules.Check(paid);
                    EXPECT_FALSE(charged) << charged->text;
                }
                // Asked only of rows that list developer mode as evidence; a grant row without it
                // makes no promise about that mode here.
                if (Has(*row, EvidenceKind::DeveloperMode)) {
                    EXPECT_FALSE(developer) << developer->text;
                }
                if (row->kind == GrantRowKind::PaidAction) {
                    // Developer mode stands in for the evidence of a grant, not for money: a paid
                    // action without its charge is refused in that mode as well.
                    EXPECT_TRUE(developer) << "developer mode pays nothing";
                }
                break;
            }
        }
    }
}

// The rows of ChangeItemCount and UnlockItem are grants, yet whether a command of theirs needs
// evidence depends on what it would do. Taking 10 away, changing by 0, or unlocking what is
// already unlocked or not held gives the player nothing, so these pass bare.
TEST(GrantPolicy, SpendsAndUnlocksOfNothingAreActions) {
    GrantRules rules;
    // One GrantRules serves the four commands, each replayed alone on a fresh copy of the profile,
    // so the spend in the first does not affect the others.
    for (const auto& [what, envelope] : std::vector<std::pair<const char*, Envelope>>{
             {"a spend", Count("CURRENCY_SOFT", -10)},
             {"a change of nothing", Count("CURRENCY_SOFT", 0)},
             {"an unlock of an unlocked item",
              Sig<shared::UnlockItemSharedLogicSignal>(std::string("RIFLE_AR"))},
             {"an unlock of an item not held",
              Sig<shared::UnlockItemSharedLogicSignal>(std::string("NO_SUCH"))}}) {
        const auto refused =
            rules.Check([&](shared::SharedLogicCore&) { return std::vector<Envelope>{envelope}; });
        EXPECT_FALSE(refused) << what << ": " << refused->text;
    }
}

// A level reward is granted once its level's claim opens it: the items the definitions list for
// the pending level, each at most its count; a second claim, a larger count or another level's item
// is refused. Level 2 gives 300 soft, 7 hard and the SCOPE_RED_DOT upgrade; level 3 a bronze case.
// (The experience that raises the level takes serial 3.)
TEST(GrantPolicy, ALevelRewardIsGrantedOnlyAfterItsClaimAndOnlyAsListed) {
    // The claim itself needs no evidence, not even with no level pending. It only opens the list
    // of items that the count changes after it may draw on.
    const auto next = [] { return Sig<shared::NextRewardLevelSharedLogicSignal>(); };
    struct Case {
        const char* what;
        // 100 leaves level 2 pending, 250 levels 2 and 3, and 0 none.
        std::int32_t experience;
        std::vector<Envelope> batch;
        const char* refusal;  // none: accepted
    };
    // Currencies take serials 1 and 2 and the experience 3, so a batch starts at 4. In "its count
    // twice" the claim is 4, the 300 soft at 5 use up the reward, and one more at 6 is refused.
    // With no experience the batch starts at 3, which puts the refused count of the last case at
    // 4. A claim with nothing left to claim opens no reward, so its refusal says "nor level
    // reward" instead of naming level 2. A bronze case outside its level is judged as a case
    // purchase, hence the text about its opening.
    const std::vector<Case> cases{
        {"level 2 claimed",
         100,
         {next(), Count("CURRENCY_SOFT", 300), Count("CURRENCY_HARD", 7), Count("SCOPE_RED_DOT", 1)},
         nullptr},
        {"in parts", 100, {next(), Count("CURRENCY_SOFT", 100), Count("CURRENCY_SOFT", 200)}, nullptr},
        {"levels 2 and 3 in turn",
         250,
         {next(), Count("CURRENCY_SOFT", 300), next(), Count("CASE_BRONZE", 1)},
         nullptr},
        {"unclaimed",
         100,
         {Count("CURRENCY_SOFT", 300)},
         "grant ChangeItemCountSharedLogicSignal (serial 4): no developer mode nor level reward nor shop "
         "purchase"},
        {"above its count",
         100,
         {next(), Count("CURRENCY_SOFT", 301)},
         "grant ChangeItemCountSharedLogicSignal (serial 5): no developer mode nor reward of level 2 nor "
         "shop purchase"},
        {"its count twice",
         100,
         {next(), Count("CURRENCY_SOFT", 300), Count("CURRENCY_SOFT", 1)},
         "grant ChangeItemCountSharedLogicSignal (serial 6): no developer mode nor reward of level 2 nor "
         "shop purchase"},
        {"another level's item",
         250,
         {next(), Count("CASE_BRONZE", 1)},
         "grant ChangeItemCountSharedLogicSignal (serial 5): no opening of CASE_BRONZE next"},
        {"the level claimed twice",
         100,
         {next(), Count("CURRENCY_SOFT", 300), next(), Count("CURRENCY_SOFT", 300)},
         "grant ChangeItemCountSharedLogicSignal (serial 7): no developer mode nor level reward nor shop "
         "purchase"},
        {"no level pending",
         0,
         {next(), Count("CURRENCY_SOFT", 300)},
         "grant ChangeItemCountSharedLogicSignal (serial 4): no developer mode nor level reward nor shop "
         "purchase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player for each case, because the experience is part of the set-up and cannot be
        // changed afterwards.
        GrantRules rules(c.experience);
        const auto refused = rules.Check([&](shared::SharedLogicCore&) { return c.batch; });
        // A null refusal stands for acceptance, so it is tested before the text is compared.
        if (!c.refusal) {
            EXPECT_FALSE(refused) << refused->text;
        } else {
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->code, S::ResponseCode::WRONG_REQUEST_DATA);
            EXPECT_EQ(refused->text, c.refusal);
        }
    }
}

// A shop pack bought in game currency: from its buy of an item the shop holds for sale to the
// charge of its price, the batch may grant the pack's content, each entry at most its count; goods
// outside a purchase, beyond its content or without its charge are refused. PACK_SOFT_SMALL (a
// resource) holds 1000 soft for 20 hard; PACK_HARD_SMALL is sold in the store. (The shop is built
// at serial 4, after the player's currencies.)
TEST(GrantPolicy, AShopPackIsGrantedOnlyBetweenItsBuyAndItsCharge) {
    // Sent in the batch itself because the new player's shop has no tabs yet; the case that leaves
    // it out finds nothing for sale.
    const auto init = [] { return Sig<shared::InitShopSharedLogicSignal>(); };
    // The tab is part of the claim: an item must be on sale in the very tab the buy names, so
    // PACK_SOFT_SMALL bought from Daily is refused although Resources sells it.
    const auto buy = [](const char* id, shared::ShopTabType tab = shared::ShopTabType::Resources) {
        return Sig<shared::BuyShopItemSharedLogicSignal>(tab, std::string(id));
    };
    const auto soft = [](std::int32_t n) { return Count("CURRENCY_SOFT", n); };
    // Takes the price as a positive number and sends it as a spend.
    const auto pay = [](std::int32_t n) { return Count("CURRENCY_HARD", -n); };
    const auto unlock = [](const char* id) {
        return Sig<shared::UnlockItemSharedLogicSignal>(std::string(id));
    };
    // The two endings show whether a purchase was open when the goods came: `noPack` when none
    // was, `beyond` when PACK_SOFT_SMALL was open but did not cover them.
    const char* noPack = "no developer mode nor level reward nor shop purchase";
    const char* beyond = "no developer mode nor level reward nor content of PACK_SOFT_SMALL";
    // The set-up takes serials 1 to 3, so the shop is built at 4, the buy is 5 and the first goods
    // are 6. In "goods after the charge" the payment at 7 closes the purchase, and the other 500
    // at 8 are refused although the pack still had them to give. A missing or short charge is
    // reported on the buy, not on the goods: "no charge" names serial 5. A second buy while the
    // first is unpaid is refused at once, at 7, even though both prices follow it.
    const struct {
        const char* what;
        std::vector<Envelope> batch;
        std::string refusal;  // empty: accepted
    } cases[] = {
        {"as the menu buys it",
         {init(), buy("PACK_SOFT_SMALL"), soft(1000), unlock("CURRENCY_SOFT"), pay(20)},
         ""},
        {"in parts", {init(), buy("PACK_SOFT_SMALL"), soft(400), soft(600), pay(20)}, ""},
        {"a resource twice",
         {init(), buy("PACK_SOFT_SMALL"), soft(1000), pay(20), buy("PACK_SOFT_SMALL"), soft(1000), pay(20)},
         ""},
        {"goods without a buy",
         {init(), soft(1000)},
         std::string("grant ChangeItemCountSharedLogicSignal (serial 5): ") + noPack},
        {"its content twice",
         {init(), buy("PACK_SOFT_SMALL"), soft(1000), soft(1000), pay(20)},
         std::string("grant ChangeItemCountSharedLogicSignal (serial 7): ") + beyond},
        {"more than its content",
         {init(), buy("PACK_SOFT_SMALL"), soft(1001), pay(20)},
         std::string("grant ChangeItemCountSharedLogicSignal (serial 6): ") + beyond},
        {"another item",
         {init(), buy("PACK_SOFT_SMALL"), Count("CURRENCY_HARD", 100), pay(20)},
         std::string("grant ChangeItemCountSharedLogicSignal (serial 6): ") + beyond},
        {"goods after the charge",
         {init(), buy("PACK_SOFT_SMALL"), soft(500), pay(20), soft(500)},
         std::string("grant ChangeItemCountSharedLogicSignal (serial 8): ") + noPack},
        {"no charge",
         {init(), buy("PACK_SOFT_SMALL"), soft(1000)},
         "grant BuyShopItemSharedLogicSignal (serial 5): no charge of 20 CURRENCY_HARD"},
        {"a charge below the price",
         {init(), buy("PACK_SOFT_SMALL"), soft(1000), pay(19)},
         "grant BuyShopItemSharedLogicSignal (serial 5): no charge of 20 CURRENCY_HARD"},
        {"the charge before the buy",
         {init(), pay(20), buy("PACK_SOFT_SMALL"), soft(1000)},
         "grant BuyShopItemSharedLogicSignal (serial 6): no charge of 20 CURRENCY_HARD"},
        {"a second buy before the charge",
         {init(), buy("PACK_SOFT_SMALL"), soft(1000), buy("PACK_SOFT_LARGE"), pay(20), pay(100)},
         "grant BuyShopItemSharedLogicSignal (serial 7): no developer mode nor charge of PACK_SOFT_SMALL "
         "before it"},
        {"not for sale in the tab",
         {init(), buy("PACK_FRAG"), Count("GRENADE_FRAG", 3), Count("CURRENCY_SOFT", -150)},
         "grant BuyShopItemSharedLogicSignal (serial 5): no developer mode nor PACK_FRAG for sale in tab "
         "Resources"},
        {"a tab the shop has not built",
         {init(), buy("PACK_SOFT_SMALL", shared::ShopTabType::Daily), soft(1000), pay(20)},
         "grant BuyShopItemSharedLogicSignal (serial 5): no developer mode nor PACK_SOFT_SMALL for sale in "
         "tab Daily"},
        {"before the shop is built",
         {buy("PACK_SOFT_SMALL"), soft(1000), pay(20)},
         "grant BuyShopItemSharedLogicSignal (serial 4): no developer mode nor PACK_SOFT_SMALL for sale in "
         "tab Resources"},
        {"a pack sold in the store",
         {init(), buy("PACK_HARD_SMALL"), Count("CURRENCY_HARD", 100)},
         "grant BuyShopItemSharedLogicSignal (serial 5): no developer mode nor receipt"},
    };
    // 500 hard covers the largest spend in the table, 120 in the case of two different packs. The
    // cases share the player because each check replays from the same stored profile.
    GrantRules rules(0, {"CURRENCY_SOFT", "CURRENCY_WEAPONUPGRADE"}, 500);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refused = rules.Check([&](shared::SharedLogicCore&) { return c.batch; });
        // Acceptance is mapped to an empty string, so one comparison covers both outcomes and
        // prints the actual text on a mismatch.
        EXPECT_EQ(refused ? refused->text : std::string(), c.refusal);
        if (refused) {
            EXPECT_EQ(refused->code, S::ResponseCode::WRONG_REQUEST_DATA);
        }
    }
}

// An offer sold in the store (OFFER_STARTER, put in the offers by the developer's signal) is bought
// with the receipt of its pack in the batch: the receipt grants the goods, the buy marks the offer
// used. A buy without that receipt, goods after it, or a second buy of one receipt are refused.
TEST(GrantPolicy, AStoreOfferIsBoughtOnlyWithItsPacksReceipt) {
    // A new key pair for each run: the test signs with it, and the check gets only the public
    // half, so a receipt passes by its signature and not by a fixed value.
    const auto storeKey = link::PeerSigningKey::Generate();
    const auto init = [] { return Sig<shared::InitShopSharedLogicSignal>(); };
    // Offers is a tab like the others, so the buy must find OFFER_STARTER on sale there as well as
    // a receipt for it.
    const auto buy = [] {
        return Sig<shared::BuyShopItemSharedLogicSignal>(shared::ShopTabType::Offers,
                                                         std::string("OFFER_STARTER"));
    };
    // Two names for one sale: `pack` is the id in the game's definitions and `product` the id the
    // store's receipt carries. The cases pass pairs that belong together, so a refusal comes from
    // the buy that follows and not from the receipt.
    const auto paid = [&](const char* pack, const char* product) {
        auto purchase = std::make_shared<S::IAPShopModule_PurchaseIAP>();
        purchase->id = std::string(pack);
        purchase->receipt = testing::RecordOf(testing::ReceiptOf(storeKey, product));
        return Of(purchase);
    };
    // The batch starts at serial 5, after two currencies and two commands of history. A receipt at
    // 5 and its buy at 6 are accepted; the buy takes the offer off sale, so a second buy at 7
    // fails on the tab before any question of a receipt. Goods at 7 are refused too, because the
    // receipt has already granted the pack's content.
    const struct {
        const char* what;
        std::vector<Envelope> batch;
        std::string refusal;
    } cases[] = {
        {"with its receipt", {paid("OFFER_STARTER", "foxglove.offer.starter"), buy()}, ""},
        {"without a receipt",
         {buy()},
         "grant BuyShopItemSharedLogicSignal (serial 5): no developer mode nor receipt"},
        {"with another pack's receipt",
         {paid("PACK_HARD_SMALL", "foxglove.gems.small"), buy()},
         "grant BuyShopItemSharedLogicSignal (serial 6): no developer mode nor receipt"},
        {"goods after the buy",
         {paid("OFFER_STARTER", "foxglove.offer.starter"), buy(), Count("CURRENCY_HARD", 100)},
         "grant ChangeItemCountSharedLogicSignal (serial 7): no developer mode nor level reward nor shop "
         "purchase"},
        {"a second buy of one receipt",
         {paid("OFFER_STARTER", "foxglove.offer.starter"), buy(), buy()},
         "grant BuyShopItemSharedLogicSignal (serial 7): no developer mode nor OFFER_STARTER for sale in tab "
         "Offers"},
    };
    GrantRules rules;
    // The history runs without the check, so the signal that shows the offer needs no developer
    // mode here, while the batches under test still run outside it.
    rules.Prepare({init(), Sig<shared::ForceShowOfferSignals>(std::string("OFFER_STARTER"))});
    // Without this the check has no key, and even the first case's receipt could not be verified.
    rules.UseStore(storeKey.Public());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refused = rules.Check([&](shared::SharedLogicCore&) { return c.batch; });
        EXPECT_EQ(refused ? refused->text : std::string(), c.refusal);
    }
}

// The engine's definitions of `level` without its currency price, and sold in the store when
// `iapId` is given.
void Unpriced(shared::SharedLogicCore& engine, const std::string& level, const char* iapId) {
    // Changes the definitions of the given engine and not the profile. Call it while building the
    // batch, since Check() replays on the same engine afterwards and reads the price only then.
    auto& levels = engine.Module<shared::ItemsModule>().ItemDefinitionDatas;
    // A copy of the list, so the definition data the map held until now is not edited in place;
    // the map gets a new object at the end.
    auto list = *levels[level]->Defs;
    // The cast gives a null pointer for definitions of another kind, so only the currency prices
    // are removed and the level keeps its other definitions.
    std::erase_if(list,
                  [](const auto& def) { return std::dynamic_pointer_cast<shared::ItemCurrencyDef>(def); });
    // With an id the level is sold in the store, and the check asks for a receipt. With null it
    // has no price of any kind, and the check says that there is no price to charge.
    if (iapId) {
        auto iap = std::make_shared<shared::ItemIapDef>();
        iap->Id = level;
        iap->IapId = std::string(iapId);
        list.push_back(iap);
    }
    levels[level] = std::make_shared<shared::protocol::ItemDefinitionData>(list);
}

// The initial tutorial starts its contract (its definition's parameter, contract_92) for nothing while it
// is the current tutorial and still due; any other contract, or that one at any other time, is a grant.
// Experience 250 is level 3, beyond the tutorial's levels.
TEST(GrantPolicy, OnlyTheDueInitialTutorialStartsItsContractForNothing) {
    // Slot 0 is used throughout, so the cases differ only in the contract and in the state of the
    // tutorial.
    const auto start = [](const char* contract) {
        auto record = std::make_shared<S::ContractModule_StartContract>();
        record->slotId = 0;
        record->contractId = std::string(contract);
        return Of(record);
    };
    // Makes the initial tutorial the current one when it is due. For a player past its levels the
    // command is still accepted but does not open the free contract.
    const auto next = [] { return Of(std::make_shared<S::TutorialModule_StartNextTutorial>()); };
    const auto complete = [] { return Of(std::make_shared<S::TutorialModule_CompleteCurrentTutorial>()); };
    struct Case {
        const char* what;
        std::int32_t experience;
        std::vector<Envelope> batch;
        bool accepted;
    };
    // The free start depends on what ran before it. After StartNextTutorial contract_92 costs
    // nothing; after CompleteCurrentTutorial, or with no tutorial started, the same command is an
    // unpaid grant. contract_1 in the same slot is refused even while the tutorial runs.
    const std::vector<Case> cases{
        {"the tutorial's contract while it runs", 0, {next(), start("contract_92")}, true},
        {"another contract while it runs", 0, {next(), start("contract_1")}, false},
        {"before the tutorial starts", 0, {start("contract_92")}, false},
        {"once it is completed", 0, {next(), complete(), start("contract_92")}, false},
        {"beyond its levels", 250, {next(), start("contract_92")}, false},
    };
    for (const Case& c : cases) {
        // Experience belongs to the set-up, so each case gets its own player.
        GrantRules rules(c.experience);
        const auto refused = rules.Check([&](shared::SharedLogicCore&) { return c.batch; });
        EXPECT_EQ(!refused, c.accepted) << c.what << (refused ? ": " + refused->text : std::string());
        if (refused) {
            // Makes sure that the start was refused and not one of the tutorial commands before
            // it, which would fail the case for another reason.
            EXPECT_NE(refused->text.find("ContractModule_StartContract"), std::string::npos) << c.what;
        }
    }
}

// A charge pays one price, exactly, of the currency the price names, before or after its action; a
// count change of an item the player does not hold pays nothing. A level without a currency price
// is sold for real money, whose receipt the back-end does not take yet: no charge pays for it.
TEST(GrantPolicy, APaidActionTakesOneChargeOfItsPrice) {
    GrantRules rules;
    // The id is read from the engine of the check, so the lambda needs it as an argument. The
    // price is that of the level reached, RIFLE_AR_2, not of the item held.
    const auto upgrade = [](shared::SharedLogicCore& e) {
        return Sig<shared::UpgradeItemLevelSharedLogicSignal>(IdOf(e, "RIFLE_AR"));  // RIFLE_AR_2: 30
    };
    const auto unlock = [](shared::SharedLogicCore&) {
        return Sig<shared::UnlockUpgradeSharedLogicSignal>(std::string("SCOPE_RED_DOT"));  // 400 soft
    };
    // The parameter is the price as a positive number; the command carries it negated, because
    // only a spend can pay.
    const auto weaponParts = [](std::int32_t n) { return Count("CURRENCY_WEAPONUPGRADE", -n); };
    const struct {
        const char* what;
        // A function and not a finished batch, since the batches need an id from the engine and
        // two of them change its definitions first.
        std::function<std::vector<Envelope>(shared::SharedLogicCore&)> make;
        std::string refused;
    } cases[] = {
        {"charge after",
         [&](auto& e) {
             // The action runs before its payment, so the check cannot refuse it on sight: it has
             // to hold the open price until a later command pays it or the batch ends.
             return std::vector{upgrade(e), weaponParts(30)};
         },
         ""},
        {"charge before",
         [&](auto& e) {
             // The payment comes first and is kept until an action of exactly that price turns up.
             return std::vector{weaponParts(30), upgrade(e)};
         },
         ""},
        {"two with two",
         [&](auto& e) {
             // Two prices in two currencies: the 400 soft settle the unlock and the 30 weapon
             // parts the upgrade.
             return std::vector{unlock(e), Count("CURRENCY_SOFT", -400), upgrade(e), weaponParts(30)};
         },
         ""},
        {"no charge", [&](auto& e) { return std::vector{upgrade(e)}; },
         "paid action UpgradeItemLevelSharedLogicSignal (serial 3): no charge of 30 CURRENCY_WEAPONUPGRADE"},
        {"too little",
         [&](auto& e) {
             // One short of the price: a charge must match exactly, and nothing is credited in
             // part.
             return std::vector{upgrade(e), weaponParts(29)};
         },
         "paid action UpgradeItemLevelSharedLogicSignal (serial 3): no charge of 30 CURRENCY_WEAPONUPGRADE"},
        {"another currency",
         [&](auto& e) {
             // The amount is right but the currency is not, and no exchange between currencies
             // takes place.
             return std::vector{upgrade(e), Count("CURRENCY_SOFT", -30)};
         },
         "paid action UpgradeItemLevelSharedLogicSignal (serial 3): no charge of 30 CURRENCY_WEAPONUPGRADE"},
        {"one charge for two",
         [&](auto& e) {
             // The first upgrade costs 30. The second starts from the level just reached and costs
             // 45, so the single charge of 30 settles serial 3 and leaves serial 4 open. The price
             // of an action is thus the one that holds when it runs, not the one at the start of
             // the batch.
             return std::vector{upgrade(e), upgrade(e), weaponParts(30)};
         },
         "paid action UpgradeItemLevelSharedLogicSignal (serial 4): no charge of 45 CURRENCY_WEAPONUPGRADE"},
        {"a charge of nothing held",
         [&](auto& e) {
             // The player holds no CURRENCY_NONE, so the change takes nothing away and is no
             // payment.
             return std::vector{upgrade(e), Count("CURRENCY_NONE", -30)};
         },
         "paid action UpgradeItemLevelSharedLogicSignal (serial 3): no charge of 30 CURRENCY_WEAPONUPGRADE"},
        {"a level sold for real money",
         [&](auto& e) {
             // The definitions change on the engine the check is about to replay on. The 30 weapon
             // parts that were the price a moment ago no longer help, because the level now asks
             // for a receipt.
             Unpriced(e, "RIFLE_AR_2", "foxglove.weapon.ar");
             return std::vector{upgrade(e), weaponParts(30)};
         },
         "paid action UpgradeItemLevelSharedLogicSignal (serial 3): no receipt"},
        {"a level with no price",
         [&](auto& e) {
             // Neither a currency price nor a store product is left. A paid action without a price
             // is refused, not taken to be free.
             Unpriced(e, "RIFLE_AR_2", nullptr);
             return std::vector{upgrade(e)};
         },
         "paid action UpgradeItemLevelSharedLogicSignal (serial 3): no price to charge"},
    };
    for (const auto& c : cases) {
        const auto refused = rules.Check(c.make);
        EXPECT_EQ(refused ? refused->text : std::string(), c.refused) << c.what;
    }
}

// CaseId names the case to open. The purchase of a case is only backed when this is the next
// command after the case is added and names the same case.
Envelope Open(const char* caseId) {
    auto open = std::make_shared<shared::ConstructCaseSharedLogicSignal>();
    open->CaseId = std::string(caseId);
    return Routed(open);
}
// Builds the shop's tabs; until that has run, a buy finds nothing for sale.
Envelope InitShop() {
    return Sig<shared::InitShopSharedLogicSignal>();
}
// The tab of the advert case. A buy from it grants the case without a separate count change, so
// the buy itself is the command that must be paid.
Envelope FromVerticalChests(const char* item) {
    return Sig<shared::BuyShopItemSharedLogicSignal>(shared::ShopTabType::VerticalChests, std::string(item));
}

// A case is granted only as the menu buys it: added by one, opened next, and charged its price at the
// multiplier the rules hold when it is added (silver: 80 hard, doubling with each opening of the day);
// an advert case from the vertical chests tab only with a spend of its 15 watched adverts.
TEST(GrantPolicy, ACaseIsGrantedOnlyOpenedAndChargedAtTheRulesPrice) {
    // Tab updates grant nothing. They stand between the opening and the charge to show that the
    // payment need not follow the opening directly.
    const auto tab = [](shared::ShopTabType t) { return Sig<shared::UpdateShopTabSharedLogicSignal>(t); };
    const auto hard = [](std::int32_t n) { return Count("CURRENCY_HARD", -n); };
    // Five commands: the case, its opening, two tab updates and the charge. Bought first in a
    // batch they take serials 3 to 7, so a second purchase joined to it starts at 8, which is the
    // serial in the refusal of the underpaid second silver.
    const auto bought = [&](const char* id, std::int32_t price) {
        return std::vector<Envelope>{Count(id, 1), Open(id), tab(shared::ShopTabType::VerticalChests),
                                     tab(shared::ShopTabType::Chests), hard(price)};
    };
    // Takes the first batch by value, so appending the second leaves the caller's batch alone.
    const auto join = [](std::vector<Envelope> a, const std::vector<Envelope>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const char* bronzeUnpaid =
        "grant ChangeItemCountSharedLogicSignal (serial 3): no charge of 30 CURRENCY_HARD";
    // The multiplier is read when a case is added. The first silver costs 80; its opening doubles
    // the price, so the next costs 160 and a second charge of 80 does not settle it. A bronze
    // added at 3 and another at 5 with one charge of 30 leave the one at 5 unpaid. Adding two at
    // once is no purchase of one case, whatever is charged, so its refusal lists the other kinds
    // of evidence and mentions no price.
    const struct {
        const char* what;
        std::vector<Envelope> batch;
        std::string refused;
    } cases[] = {
        {"bronze bought and opened", bought("CASE_BRONZE", 30), ""},
        {"silver twice, the second at twice the price",
         join(bought("CASE_SILVER", 80), bought("CASE_SILVER", 160)), ""},
        {"advert case paid in adverts",
         {InitShop(), FromVerticalChests("CASE_AD"), Count("CURRENCY_ADS", -15)},
         ""},
        {"a case without its charge", {Count("CASE_BRONZE", 1), Open("CASE_BRONZE")}, bronzeUnpaid},
        {"a charge in another currency",
         {Count("CASE_BRONZE", 1), Open("CASE_BRONZE"), Count("CURRENCY_ADS", -30)},
         bronzeUnpaid},
        {"the second silver at the first price", join(bought("CASE_SILVER", 80), bought("CASE_SILVER", 80)),
         "grant ChangeItemCountSharedLogicSignal (serial 8): no charge of 160 CURRENCY_HARD"},
        {"a silver bought and not opened",
         {Count("CASE_SILVER", 1), hard(80)},
         "grant ChangeItemCountSharedLogicSignal (serial 3): no opening of CASE_SILVER next"},
        {"another case opened",
         {Count("CASE_SILVER", 1), Open("CASE_BRONZE"), hard(80)},
         "grant ChangeItemCountSharedLogicSignal (serial 3): no opening of CASE_SILVER next"},
        {"two cases for one charge",
         {Count("CASE_BRONZE", 1), Open("CASE_BRONZE"), Count("CASE_BRONZE", 1), Open("CASE_BRONZE"),
          hard(30)},
         "grant ChangeItemCountSharedLogicSignal (serial 5): no charge of 30 CURRENCY_HARD"},
        {"two cases at once",
         {Count("CASE_BRONZE", 2), Open("CASE_BRONZE"), hard(60)},
         "grant ChangeItemCountSharedLogicSignal (serial 3): no developer mode nor level reward nor shop "
         "purchase nor purchase "
         "of "
         "one case"},
        {"an advert case without its spend",
         {InitShop(), FromVerticalChests("CASE_AD")},
         "grant BuyShopItemSharedLogicSignal (serial 4): no charge of 15 CURRENCY_ADS"},
        {"an advert case paid in hard currency",
         {InitShop(), FromVerticalChests("CASE_AD"), hard(15)},
         "grant BuyShopItemSharedLogicSignal (serial 4): no charge of 15 CURRENCY_ADS"},
        {"a shop case from the vertical chests tab",
         {FromVerticalChests("CASE_GOLD"), hard(200)},
         "grant BuyShopItemSharedLogicSignal (serial 3): no developer mode nor advert case nor CASE_GOLD for "
         "sale in tab VerticalChests"},
        {"currency from the vertical chests tab",
         {FromVerticalChests("CURRENCY_HARD")},
         "grant BuyShopItemSharedLogicSignal (serial 3): no developer mode nor advert case nor CURRENCY_HARD "
         "for sale in tab VerticalChests"},
    };
    for (const auto& c : cases) {
        // Hard currency and watched adverts instead of the defaults, 100'000 of each, so the cases
        // turn on the form of the batch and not on the balance. A new player also starts each case
        // with the openings of the day at zero.
        GrantRules rules(0, {"CURRENCY_HARD", "CURRENCY_ADS"});
        std::optional<GrantRefusal> refused;
        bool threw = false;
        {
            // Replays by hand and not through Check(), which turns an exception of the rules into
            // "no refusal". Here an exception must fail the case.
            auto engine = rules.Engine();
            std::vector<std::shared_ptr<shared::Command>> commands;
            for (const Envelope& envelope : c.batch)
                commands.push_back(
                    CommandOf(engine->CommandSerialNumber() + 1 + static_cast<std::int32_t>(commands.size()),
                              kNow, envelope));
            // Reports, receipts and the store key are left unset: these purchases are paid in game
            // currency or adverts, and none of them relies on other evidence.
            GrantContext context;
            context.player = rules.Player();
            context.nowTicks = kNow;
            GrantCheck check(context);
            try {
                refused = check.Replay(*engine, commands);
            } catch (const std::exception& e) {
                threw = true;
                // Records the failure without leaving the loop, so the remaining cases still run.
                ADD_FAILURE() << c.what << ": the rules failed: " << e.what();
            }
        }
        // After an exception `refused` is empty, which the comparison below would read as
        // acceptance.
        if (threw) continue;
        EXPECT_EQ(refused ? refused->text : std::string(), c.refused) << c.what;
        if (refused) {
            EXPECT_EQ(refused->code, S::ResponseCode::WRONG_REQUEST_DATA) << c.what;
        }
    }
}

// A nickname is the player's to choose, but no longer than the client cuts it (16 UTF-16 units): the
// rules would store any length.
TEST(GrantPolicy, ANicknameBeyondTheClientsCutIsRefused) {
    // The row is an action, so no evidence could help a name that is too long: the refusal is
    // about the command's content, as its text "beyond what the client sends" says.
    GrantRules rules;
    // The reason given is the player's own choice, as in a rename from the menu.
    const auto rename = [](std::string name) {
        auto record = std::make_shared<S::AccountInfoModule_SetUsername>();
        record->username = std::move(name);
        record->reason = shared::NicknameChangedReason::User;
        return Of(record);
    };
    // Four bytes in UTF-8, one code point, and a surrogate pair in UTF-16. It tells the three ways
    // of measuring a name apart.
    const std::string face = "\xf0\x9f\x98\x80";  // two UTF-16 units
    // The limit counts UTF-16 units. "abcdefghijklmn" has 14 letters, and with the face it makes
    // 14 + 2 = 16 units and passes, although it is 18 bytes long. "abcdefghijklmno" has 15, and 15
    // + 2 = 17 units are refused, although that is only 16 code points. Counting bytes would
    // refuse the first, and counting code points would accept the second.
    const struct {
        const char* what;
        std::string name;
        bool refused;
    } cases[] = {
        {"sixteen letters", "abcdefghijklmnop", false},
        {"fifteen letters and a character of two units", "abcdefghijklmn" + face, false},
        {"seventeen letters", "abcdefghijklmnopq", true},
        {"sixteen letters and a character of two units", "abcdefghijklmno" + face, true},
        {"a long name", std::string(4000, 'x'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refused =
            rules.Check([&](shared::SharedLogicCore&) { return std::vector<Envelope>{rename(c.name)}; });
        if (!c.refused) {
            EXPECT_FALSE(refused) << refused->text;
            // Goes on before the ASSERT below, which expects a refusal.
            continue;
        }
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, S::ResponseCode::WRONG_REQUEST_DATA);
        EXPECT_EQ(refused->text,
                  "action AccountInfoModule_SetUsername (serial 3): beyond what the client sends");
    }
}

// A contract is granted only with its price charged in the batch (contract_1 costs 100 soft,
// contract_8 250), but the one the initial tutorial names while it is open; a slot for sale only
// with its slot item's price (slot 1: 50 hard, slot 2: 100), whether the
// menu adds the slot item or unlocks the slot; an advert's unlock only on a watched advert's signed
// outcome. A start or an unlock the rules would ignore is the player's to send.
TEST(GrantPolicy, AContractOrASlotIsGrantedOnlyWhenPaidFor) {
    // Both helpers take the price as a positive number and send the spend.
    const auto soft = [](std::int32_t n) { return Count("CURRENCY_SOFT", -n); };
    const auto hard = [](std::int32_t n) { return Count("CURRENCY_HARD", -n); };
    const auto nextTutorial = [] { return Of(std::make_shared<S::TutorialModule_StartNextTutorial>()); };
    const auto tutorialDone = [] {
        return Of(std::make_shared<S::TutorialModule_CompleteCurrentTutorial>());
    };
    // The three prefixes end just before the serial, so a case adds only the number and the
    // missing evidence.
    const std::string start = "grant ContractModule_StartContract (serial ";
    const std::string unlock = "grant ContractModule_UnlockSlot (serial ";
    const std::string count = "grant ChangeItemCountSharedLogicSignal (serial ";
    // Batches start at serial 3. In "two contracts for one price" the slot unlock is 3, its charge
    // 4 and the contracts 5 and 6; the 100 soft at 7 pay for one of them, and 6 is reported. A
    // start in a busy slot or in slot 7 passes without a price because the rules would not carry
    // it out, and the same goes for unlocking slot 0, which is not for sale. Two slot items in one
    // change have no price to match, so even 100 hard do not pay for them.
    const struct {
        const char* what;
        std::vector<Envelope> batch;
        std::string refused;
    } cases[] = {
        {"a contract with its price", {StartContract(0, "contract_1"), soft(100)}, ""},
        {"the price first", {soft(100), StartContract(0, "contract_1")}, ""},
        {"without its price", {StartContract(0, "contract_1")}, start + "3): no charge of 100 CURRENCY_SOFT"},
        {"a cheaper contract's price",
         {StartContract(0, "contract_8"), soft(100)},
         start + "3): no charge of 250 CURRENCY_SOFT"},
        {"in another currency",
         {StartContract(0, "contract_1"), hard(50)},
         start + "3): no charge of 100 CURRENCY_SOFT"},
        {"two contracts for one price",
         {UnlockSlot(1, false), hard(50), StartContract(0, "contract_1"), StartContract(1, "contract_2"),
          soft(100)},
         start + "6): no charge of 100 CURRENCY_SOFT"},
        {"into a busy slot", {StartContract(0, "contract_1"), soft(100), StartContract(0, "contract_2")}, ""},
        {"past the slots", {StartContract(7, "contract_1")}, ""},
        {"the initial tutorial's own", {nextTutorial(), StartContract(0, "contract_92")}, ""},
        {"the tutorial's own once it is over",
         {nextTutorial(), tutorialDone(), StartContract(0, "contract_92")},
         start + "5): no charge of 100 CURRENCY_SOFT"},
        {"another contract in the tutorial",
         {nextTutorial(), StartContract(0, "contract_1")},
         start + "4): no charge of 100 CURRENCY_SOFT"},
        {"a slot bought in the menu", {Count("CONTRACT_SLOT_1", 1), hard(50)}, ""},
        {"a slot item for nothing",
         {Count("CONTRACT_SLOT_1", 1)},
         count + "3): no charge of 50 CURRENCY_HARD"},
        {"two slot items at once",
         {Count("CONTRACT_SLOT_1", 2), hard(100)},
         count + "3): no developer mode nor level reward nor shop purchase nor price to charge"},
        {"a slot unlocked with its price", {UnlockSlot(1, false), hard(50)}, ""},
        {"a slot unlocked for nothing", {UnlockSlot(1, false)}, unlock + "3): no charge of 50 CURRENCY_HARD"},
        {"a slot for less than its price",
         {UnlockSlot(2, false), hard(50)},
         unlock + "3): no charge of 100 CURRENCY_HARD"},
        {"an advert's unlock",
         {UnlockSlot(1, true)},
         unlock + "3): no developer mode nor skipped or finished advert outcome"},
        {"an unlock of a slot not for sale", {UnlockSlot(0, true)}, ""},
        {"a currency grant as before",
         {Count("CURRENCY_SOFT", 25)},
         count + "3): no developer mode nor level reward nor shop purchase"},
    };
    // One player for the whole table: a contract started or a slot opened in one case is gone in
    // the next, since each check works on its own copy.
    GrantRules rules;
    for (const auto& c : cases) {
        const auto refused = rules.Check([&](shared::SharedLogicCore&) { return c.batch; });
        EXPECT_EQ(refused ? refused->text : std::string(), c.refused) << c.what;
    }
}

// The client's side and the peer's service, over the sample game: each batch is run on the client's
// engine and sent as the client sends it; a refused one gives the client the peer's profile back.
class GrantPeerTest : public ::testing::Test {
protected:
    // The captured log is how the tests see that the peer marked a report as spent.
    void SetUp() override { core::ConsoleLog::SetSink(log_); }
    void TearDown() override {
        // The peer is destroyed while the sink is still set, so anything it logs on its way out
        // has somewhere to go. Only then is the sink detached.
        peer_.reset();
        core::ConsoleLog::SetSink(nullptr);
    }
    // Has to be called first in a test: the other helpers use the peer, the session and the client
    // engine it sets up.
    void Start(bool developerMode = false) {
        BackendPeer::Options options = BackendPeer::ContentOptions(kContent);
        options.developerMode = developerMode;
        // Read through the fixture at each call, so a test moves the peer's clock by changing
        // now_. The lambda captures `this`, which is valid because TearDown() destroys the peer
        // before the fixture goes.
        options.nowTicks = [this] { return now_; };
        peer_ = std::make_unique<BackendPeer>(options);
        // Logs in as a device would. The reply supplies the player's id, the session and the
        // profile, and batches sent later must carry that id and session.
        PeerRequest login;
        login.method = "InitRequest";
        login.header = std::make_shared<S::Request>();
        login.header->DeviceUniqueId = std::string("grant-device");
        login.header->InitRequest = std::make_shared<S::InitRequest>();
        PeerReply reply;
        peer_->profiles().Init(login, reply);
        id_ = *reply.response->PlayerId;
        session_ = reply.response->SessionId;
        // The id arrives as raw bytes and is sent back in that form, while the store and the
        // reports are keyed by Guid. The span has a fixed extent, so id_ must hold at least 16
        // bytes.
        player_ = rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(id_.data(), 16));
        // The client starts from the profile the peer returned, so both sides begin with the same
        // state and the same serial.
        Adopt(*reply.data);
    }
    void Adopt(const rt::Bytes& profile) {
        // Replaces the client engine, so references into the old one's modules end here. It uses
        // the peer's own definitions; with others the two engines could reach different states
        // from the same commands, and their control hashes would differ.
        client_ = std::make_unique<shared::SharedLogicCore>(
            shared::Serializer::Deserialize<S::UserProfile>(profile),
            peer_->profiles().Definitions().Rules());
    }
    void Reported(const link::MatchReport& report) {
        // Hands over the serialized form, so the report passes through the peer's own intake. An
        // ASSERT in a helper leaves only the helper; the test goes on with the failure recorded.
        ASSERT_EQ(peer_->matchReports().Take(platform::MessagePackSerializer::Serialize(report)).status, 200);
    }
    // The envelopes as one batch, a second apart from `ticks_` on.
    S::ResponseCode Send(const std::vector<Envelope>& envelopes) {
        // The commands are kept as sent, because SendCommands() needs the same objects that the
        // client has just run.
        std::vector<std::shared_ptr<shared::Command>> commands;
        for (const Envelope& envelope : envelopes) {
            // Each command runs on the client before the next is built, so the client's serial
            // moves on by itself. ticks_ is never set back, not even after a refusal, so the times
            // keep rising; starting ten minutes before kNow, it leaves room for 600 commands
            // before it reaches the clock.
            commands.push_back(CommandOf(client_->CommandSerialNumber() + 1, ticks_ += 10'000'000, envelope));
            client_->Process(*commands.back());
            // Invoked after each command and before the control hash is taken, so whatever it
            // changes is already part of the state the hash covers.
            client_->OnExecuteScheduled().Invoke();
        }
        return SendCommands(commands);
    }
    // Does not run the commands: the client must have processed them, since the hash below is
    // taken from its present state. Tests call it directly to send commands with times of their
    // own, or to send the last batch again.
    S::ResponseCode SendCommands(const std::vector<std::shared_ptr<shared::Command>>& commands) {
        // Kept so that a test can repeat the batch exactly, with the same serials and times, as a
        // client does when the reply was lost.
        sent_ = commands;
        auto batch = std::make_shared<shared::CommandBatch>();
        *batch->commandsList = commands;
        // States the result the client reached, so the peer can compare it with its own.
        batch->controlHash = client_->GetStateControlHash();
        // Both versions are copied from the peer's options, so the batch claims the very rules and
        // definitions the peer runs.
        batch->SharedLogicCrc = peer_->options().sharedLogicCrc;
        batch->DefinitionsVersion = static_cast<std::uint32_t>(peer_->options().definitionsVersion);
        PeerRequest request;
        request.method = "ProcessCommandsBatchRequest";
        request.header = std::make_shared<S::Request>();
        request.header->UserId = id_;
        request.header->SessionId = session_;
        request.header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
        // The request header repeats the hash and the number of commands that the serialized batch
        // holds; the two have to agree.
        request.header->ProcessCommandsBatchRequest->hashCode = batch->controlHash;
        request.header->ProcessCommandsBatchRequest->CommandCount =
            static_cast<std::int32_t>(commands.size());
        request.data = shared::Serializer::Serialize(batch);
        PeerReply reply;
        // Set before the call, so a different code afterwards comes from ProcessBatch.
        reply.response->ResponseCode = S::ResponseCode::OK;
        peer_->profiles().ProcessBatch(request, reply);
        // Empty when the reply carries no debug text. Tests also print it when a batch that should
        // pass is refused.
        refusal_ = reply.response->DebugInfo.ValueOr(std::string());
        if (reply.response->ResponseCode != S::ResponseCode::OK) {
            EXPECT_EQ(*reply.response->ActualUserProfile, Stored())
                << "the refusal carries the stored profile";
            // The client has already run the refused commands, so it must go back to the peer's
            // profile. Its serial goes back as well, which is why each case in a table of refusals
            // starts at the same serial again.
            Adopt(*reply.response->ActualUserProfile);
        }
        return reply.response->ResponseCode;
    }
    // Reads the store anew at each call and returns the bytes, so comparing two results shows a
    // change anywhere in the profile. The player must exist, which Start() sees to.
    rt::Bytes Stored() { return peer_->profiles().Store().Find(player_)->Profile; }
    // Reports that still have something to give. One that has been used in part stays in the list,
    // with the grants taken from it marked in Used.
    std::vector<MatchReportStore::Stored> Unspent() { return peer_->UnspentReports(player_); }

    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    // The peer's clock, which stands still unless a test moves it.
    std::int64_t now_ = kNow;
    // The time of the last command sent by Send(), ten minutes behind the peer's clock at the
    // start.
    std::int64_t ticks_ = kNow - 10 * kMinute;
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<shared::SharedLogicCore> client_;
    // The player's id as the protocol carries it; player_ is the same id as a Guid.
    rt::Bytes id_;
    std::int64_t session_ = 0;
    rt::Guid player_;
    // The last batch handed to SendCommands(), whether it was accepted or not.
    std::vector<std::shared_ptr<shared::Command>> sent_;
    // The debug text of the last reply. It is overwritten by each batch, so it has to be read
    // before the next one is sent.
    std::string refusal_;
};

// Each of these end-of-match batches asks for more than the player's one report backs: refused whole,
// nothing stored, the report left as it was; the batch the report backs spends it.
TEST_F(GrantPeerTest, BattleGrantsStayWithinTheMatchReport) {
    Start();
    Reported(Report("match-1", player_, MatchResult::Win));
    // The whole end of a match, five commands at serials 1 to 5, so anything added as `extra`
    // starts at 6. The change of 0 soft grants nothing and needs no backing. Together the other
    // four take all that the report offers.
    const auto full = [](std::vector<Envelope> extra = {}) {
        std::vector<Envelope> batch{EndBattle(MatchResult::Win), League(MatchResult::Win),
                                    Statistic(MatchResult::Win, 3, 1, 2), Count("CURRENCY_SOFT", 0),
                                    Keys(MatchResult::Win, {shared::protocol::PointType::FirstBlood})};
        batch.insert(batch.end(), extra.begin(), extra.end());
        return batch;
    };
    const struct {
        const char* what;
        std::vector<Envelope> batch;
        // Empty means here that the text is not compared. The batch must be refused all the same,
        // unlike in the GrantRules tables, where an empty text stands for acceptance.
        std::string refused;
    } cases[] = {
        {"one kill more",
         {EndBattle(MatchResult::Win), Statistic(MatchResult::Win, 4)},
         "grant EndGamePlayerStatisticSharedLogicSignal (serial 2): no match report of it (match match-1: 4 "
         "kills, "
         "the report's 3) nor developer mode"},
        {"a second battle end", full({EndBattle(MatchResult::Win)}),
         "grant EndBattleSharedLogicSignal (serial 6): no match report nor developer mode"},
        {"a win for a lost match",
         {EndBattle(MatchResult::Lose)},
         "grant EndBattleSharedLogicSignal (serial 1): no match report of it (match match-1: a Lose, the "
         "report's "
         "Win) nor developer mode"},
        {"two battles in one", {EndBattle(MatchResult::Win, 2)}, ""},
        {"an achievement the report does not list",
         {Keys(MatchResult::Win,
               {shared::protocol::PointType::FirstBlood, shared::protocol::PointType::HeadShot})},
         "grant AddAchievementKeysSharedLogicSignal (serial 1): no match report of it (match match-1: "
         "achievement "
         "18 the report does not list) nor developer mode"},
        {"the first achievement twice",
         {Keys(MatchResult::Win,
               {shared::protocol::PointType::FirstBlood, shared::protocol::PointType::FirstBlood})},
         ""},
        {"a place beyond the team",
         {League(MatchResult::Win, 6)},
         "grant UpdateLeagueScoresSharedLogicSignal (serial 1): no match report of it (match match-1: place "
         "6 in a "
         "team of 5) nor developer mode"},
        {"a new league the update did not reach",
         {League(MatchResult::Win), Keys(MatchResult::Win, {}, 1, true)},
         "grant AddAchievementKeysSharedLogicSignal (serial 2): no match report of it (match match-1: a new "
         "league "
         "its league update in this batch did not reach) nor developer mode"},
    };
    // Taken after the report is stored and before any batch, so each case is compared with the
    // same starting profile.
    const rt::Bytes before = Stored();
    for (const auto& c : cases) {
        EXPECT_EQ(Send(c.batch), S::ResponseCode::WRONG_REQUEST_DATA) << c.what;
        if (!c.refused.empty()) {
            EXPECT_EQ(refusal_, c.refused) << c.what;
        }
        EXPECT_EQ(Stored(), before) << c.what;
        // ASSERT, because the next line reads the first entry.
        ASSERT_EQ(Unspent().size(), 1u) << c.what;
        // Used is a set of bits, one for each kind of grant taken. Zero shows that even the
        // commands before the refused one left no mark: in the case of the second battle end, five
        // had passed the check before it.
        EXPECT_EQ(Unspent()[0].Used, 0) << c.what;
    }
    // Checked before the batch that succeeds, which does log that the report is spent.
    EXPECT_FALSE(log_->Contains("spent"));

    // Proves that the refusals above came from what the cases added or altered: the plain batch
    // passes with the very same report.
    EXPECT_EQ(Send(full()), S::ResponseCode::OK) << refusal_;
    EXPECT_EQ(Stored(), client_->SerializedState());
    // With its last grant taken the report is spent and leaves the list.
    EXPECT_TRUE(Unspent().empty());
    EXPECT_TRUE(log_->Contains(engine::LogType::Log, "match report match-1 spent"));
    // Keys for a match with no report left.
    EXPECT_EQ(Send({Keys(MatchResult::Win)}), S::ResponseCode::WRONG_REQUEST_DATA);
    // Serial 6, because the accepted batch used 1 to 5. With the report gone the text says only
    // "no match report", without the comparison that a report which does not fit gives.
    EXPECT_EQ(refusal_,
              "grant AddAchievementKeysSharedLogicSignal (serial 6): no match report nor developer mode");
}

// A report's grants may come in several batches; each takes the oldest report that still allows it
// and backs it; one who left gets the battle's end alone. A batch sent again spends nothing twice.
TEST_F(GrantPeerTest, GrantsSpendTheOldestReportThatBacksThemAcrossBatches) {
    Start();
    // Three matches with three results, held in this order. The result of a command decides which
    // of them can back it, so the test can see where each grant went.
    Reported(Report("lost", player_, MatchResult::Lose));
    Reported(Report("won", player_, MatchResult::Win));
    Reported(Report("left", player_, MatchResult::Leave));
    ASSERT_EQ(Send({EndBattle(MatchResult::Lose), League(MatchResult::Lose)}), S::ResponseCode::OK)
        << refusal_;
    // The same batch again, as after a lost reply: the rules skip it, nothing is spent twice.
    ASSERT_EQ(SendCommands(sent_), S::ResponseCode::OK) << refusal_;
    // Still three: the lost match has given its battle end and league score, but its statistics
    // and keys are yet to come.
    ASSERT_EQ(Unspent().size(), 3u);
    // The two bits of the first batch and no more, although that batch was sent twice.
    EXPECT_EQ(Unspent()[0].Used, BattleGrants::EndBattle | BattleGrants::League);
    // The won match's end goes to its own report, past the lost one that allows no second end.
    ASSERT_EQ(
        Send({EndBattle(MatchResult::Win), Statistic(MatchResult::Lose, 3, 1, 2), Keys(MatchResult::Lose)}),
        S::ResponseCode::OK)
        << refusal_;
    // The second batch draws on two reports at once. Its win goes to "won", while its statistics
    // and keys for the lost match take the last two grants of "lost" and so complete it.
    EXPECT_TRUE(log_->Contains("match report lost spent"));
    ASSERT_EQ(Unspent().size(), 2u);
    EXPECT_EQ(Unspent()[0].MatchId, "won");
    // Who left gets the end alone.
    EXPECT_EQ(Send({League(MatchResult::Leave)}), S::ResponseCode::WRONG_REQUEST_DATA);
    // Follows the refused league score for the same match. The battle end is all that a player who
    // left can get, so this one grant completes the report.
    EXPECT_EQ(Send({EndBattle(MatchResult::Leave)}), S::ResponseCode::OK) << refusal_;
    EXPECT_TRUE(log_->Contains("match report left spent"));
    ASSERT_EQ(Unspent().size(), 1u);
    // Only "won" is left, with nothing but its battle end taken: the commands about the other two
    // matches did not touch it.
    EXPECT_EQ(Unspent()[0].Used, BattleGrants::EndBattle);
}

// Developer mode backs any grant; a report that backs one is still spent first.
TEST_F(GrantPeerTest, DeveloperModeBacksGrantsWithoutEvidence) {
    // Started in developer mode, with no report stored yet.
    Start(true);
    // A currency grant and achievement keys, neither with any evidence. Outside developer mode
    // both would be refused.
    EXPECT_EQ(Send({Count("CURRENCY_SOFT", 500), Keys(MatchResult::Win)}), S::ResponseCode::OK) << refusal_;
    Reported(Report("match-1", player_, MatchResult::Win));
    EXPECT_EQ(Send({EndBattle(MatchResult::Win)}), S::ResponseCode::OK) << refusal_;
    ASSERT_EQ(Unspent().size(), 1u);
    // Developer mode alone would have let the battle end run, so the bit shows that the report was
    // consulted first and its use recorded.
    EXPECT_EQ(Unspent()[0].Used, BattleGrants::EndBattle);
}

// A case bought in a batch that does not pay for it leaves the stored profile as it was; the batch
// that does is kept with the client's state.
TEST_F(GrantPeerTest, ACaseIsStoredOnlyWithTheBatchThatPaysForIt) {
    // Uses the new player's own balance; no currency is given first.
    Start();
    // The shop's tabs, as the shop service sets them up.
    ASSERT_EQ(Send({InitShop()}), S::ResponseCode::OK) << refusal_;
    // Taken after the shop is set up, so both refusals are compared with a profile that already
    // has its tabs.
    const rt::Bytes before = Stored();
    EXPECT_EQ(Send({Count("CASE_BRONZE", 1), Open("CASE_BRONZE")}), S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(refusal_, "grant ChangeItemCountSharedLogicSignal (serial 2): no charge of 30 CURRENCY_HARD");
    EXPECT_EQ(Stored(), before);
    // Serial 2 again in the text below: the refused purchase before it was rolled back on the
    // client, and its serial became free.
    EXPECT_EQ(Send({FromVerticalChests("CASE_AD")}), S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(refusal_, "grant BuyShopItemSharedLogicSignal (serial 2): no charge of 15 CURRENCY_ADS");
    EXPECT_EQ(Stored(), before);
    // The same two commands as in the first refusal plus the charge, so the charge alone makes the
    // difference. The spend may come last because the batch is judged as a whole.
    EXPECT_EQ(Send({Count("CASE_BRONZE", 1), Open("CASE_BRONZE"), Count("CURRENCY_HARD", -30)}),
              S::ResponseCode::OK)
        << refusal_;
    EXPECT_EQ(Stored(), client_->SerializedState());
}

// `currency` matters only to kinds of progress that concern a currency, such as Earn. When it is
// empty the parameter is left out and not sent as an empty name; the map itself is set in both
// cases.
Envelope Progress(shared::ChallengeType type, std::int32_t amount, std::string currency = {}) {
    auto record = std::make_shared<S::ChallengesModule_AddProgress>();
    record->challengeEvent = std::make_shared<shared::ChallengeEvent>();
    record->challengeEvent->ChallengeType = type;
    record->challengeEvent->Amount = amount;
    shared::ChallengeEvent::ParameterMap parameters;
    if (!currency.empty()) parameters[shared::ChallengeParameterType::CurrencyType] = currency;
    record->challengeEvent->Parameters = std::move(parameters);
    return Of(record);
}

// Challenge progress only within what the batch's report and gains back: refused whole beyond it,
// nothing stored; within it, stored with the report's grants.
TEST_F(GrantPeerTest, ChallengeProgressStaysWithinTheBatchsEvidence) {
    using shared::ChallengeType;
    // The challenge is started directly on the client engine, not by a command, so the peer does
    // not hear of it by itself.
    Start();
    ASSERT_TRUE(client_->Module<shared::ChallengesModule>().StartChallenge("challenge_2"));  // Kill 15
    // Gives the peer the client's state. Without this the two sides would start the next batch
    // from different profiles and reach different control hashes.
    peer_->profiles().Store().SaveProfile(player_, client_->SerializedState());
    Reported(Report("match-1", player_, MatchResult::Win));  // 3 kills, 2 assists
    // Progress comes after the three battle grants, since it is the use of a report within this
    // batch that backs it. The grants take serials 1 to 3, so progress starts at 4.
    const auto end = [](std::vector<Envelope> progress) {
        std::vector<Envelope> batch{EndBattle(MatchResult::Win), League(MatchResult::Win),
                                    Statistic(MatchResult::Win, 3, 1, 2)};
        batch.insert(batch.end(), progress.begin(), progress.end());
        return batch;
    };
    // Progress of one kind is added up over the batch. Two kills at serial 4 fit the report's 3,
    // and two more at 5 make 4, so 5 is refused, with the total in its text. One report likewise
    // backs one win. A kill claimed without the match's statistics in the batch is refused
    // although the report lies ready, and earnings are measured against what the batch gains, here
    // 0.
    const struct {
        const char* what;
        std::vector<Envelope> batch;
        // Empty leaves the text unchecked; the refusal itself is still expected.
        std::string refused;
    } cases[] = {
        {"one kill more than the report",
         end({Progress(ChallengeType::Kill, 2), Progress(ChallengeType::Kill, 2)}),
         "grant ChallengesModule_AddProgress (serial 5): no evidence of Kill progress 4 (the batch's match "
         "reports back 3) nor developer mode"},
        {"a second win for one report",
         end({Progress(ChallengeType::Win, 1), Progress(ChallengeType::Win, 1)}),
         "grant ChallengesModule_AddProgress (serial 5): no evidence of Win progress 2 (the batch's match "
         "reports "
         "back 1) nor developer mode"},
        {"kills without the match's statistics", {Progress(ChallengeType::Kill, 1)}, ""},
        {"earnings without a gain",
         {Progress(ChallengeType::Earn, 10, "CURRENCY_SOFT")},
         "grant ChallengesModule_AddProgress (serial 1): no evidence of Earn CURRENCY_SOFT progress 10 (the "
         "batch's gains of CURRENCY_SOFT back 0) nor developer mode"},
        {"an advert", {Progress(ChallengeType::Ad, 1)}, ""},
        {"a negative amount", {Progress(ChallengeType::Assist, -1)}, ""},
    };
    const rt::Bytes before = Stored();
    for (const auto& c : cases) {
        EXPECT_EQ(Send(c.batch), S::ResponseCode::WRONG_REQUEST_DATA) << c.what;
        if (!c.refused.empty()) {
            EXPECT_EQ(refusal_, c.refused) << c.what;
        }
        EXPECT_EQ(Stored(), before) << c.what;
    }
    // Exactly what the report holds: 3 kills, 1 win and 2 assists. The limit is inclusive.
    EXPECT_EQ(Send(end({Progress(ChallengeType::Kill, 3), Progress(ChallengeType::Win, 1),
                        Progress(ChallengeType::Assist, 2)})),
              S::ResponseCode::OK)
        << refusal_;
    EXPECT_EQ(Stored(), client_->SerializedState());
    // Read from the client, whose state has just been found equal to the stored profile.
    const auto states = client_->Module<shared::ChallengesModule>().CurrentChallengesCopy();
    ASSERT_TRUE(states.contains("challenge_2"));
    // 3 of the 15 kills: the win and the assists sent beside them do not count towards this
    // challenge.
    EXPECT_EQ(states.find("challenge_2")->second->Progress, 3);
}

// An upgrade without its charge is refused and stores nothing; with it, it is stored.
TEST_F(GrantPeerTest, AnUpgradeIsStoredOnlyWithItsCharge) {
    Start();
    // The player holds weapon parts to pay with, as the store has it.
    client_->Process(*CommandOf(1, ticks_ += 10'000'000, Count("CURRENCY_WEAPONUPGRADE", 100)));
    // Puts the client's state, with the weapon parts, into the peer's store without a batch, which
    // would have been refused as an unbacked grant. The command took serial 1, so the first batch
    // starts at 2.
    peer_->profiles().Store().SaveProfile(player_, client_->SerializedState());
    const rt::Bytes before = Stored();
    // Built once and sent twice. The id inside stays valid after the refusal, because the client
    // then reloads the same stored profile.
    const auto upgrade = Sig<shared::UpgradeItemLevelSharedLogicSignal>(IdOf(*client_, "RIFLE_AR"));
    EXPECT_EQ(Send({upgrade}), S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(
        refusal_,
        "paid action UpgradeItemLevelSharedLogicSignal (serial 2): no charge of 30 CURRENCY_WEAPONUPGRADE");
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Send({upgrade, Count("CURRENCY_WEAPONUPGRADE", -30)}), S::ResponseCode::OK) << refusal_;
    EXPECT_EQ(Stored(), client_->SerializedState());
    // Guards against a batch that is accepted but changes nothing: the line above would hold for
    // that too if the client had not changed either.
    EXPECT_NE(Stored(), before);
}

// A resource pack bought with hard currency through the peer: refused whole, nothing stored, without
// its charge, with its content twice or with a charge below its price; stored with its goods when
// the batch buys, grants and charges it as the menu does.
TEST_F(GrantPeerTest, AShopPackIsStoredOnlyWithItsCharge) {
    // Hard currency is put in place as in the upgrade test: run on the client at serial 1, then
    // saved to the peer's store without a batch.
    Start();
    client_->Process(*CommandOf(1, ticks_ += 10'000'000, Count("CURRENCY_HARD", 100)));
    peer_->profiles().Store().SaveProfile(player_, client_->SerializedState());
    const rt::Bytes before = Stored();
    const auto buy = [] {
        return Sig<shared::BuyShopItemSharedLogicSignal>(shared::ShopTabType::Resources,
                                                         std::string("PACK_SOFT_SMALL"));
    };
    const auto init = [] { return Sig<shared::InitShopSharedLogicSignal>(); };
    // Each batch builds the shop itself, since a refused one leaves no shop behind. In turn they
    // lack the buy, lack the charge, grant the content twice, and pay 19 of the 20.
    for (const auto& batch :
         {std::vector<Envelope>{init(), Count("CURRENCY_SOFT", 1000)},
          std::vector<Envelope>{init(), buy(), Count("CURRENCY_SOFT", 1000)},
          std::vector<Envelope>{init(), buy(), Count("CURRENCY_SOFT", 1000), Count("CURRENCY_SOFT", 1000),
                                Count("CURRENCY_HARD", -20)},
          std::vector<Envelope>{init(), buy(), Count("CURRENCY_SOFT", 1000), Count("CURRENCY_HARD", -19)}}) {
        EXPECT_EQ(Send(batch), S::ResponseCode::WRONG_REQUEST_DATA);
        EXPECT_EQ(Stored(), before);
    }
    // Loads the stored profile into an engine of its own at each call, so it reports what the peer
    // has kept and not what the client believes.
    const auto soft = [&] {
        const auto profile = shared::Serializer::Deserialize<S::UserProfile>(Stored());
        shared::SharedLogicCore engine(profile, peer_->profiles().Definitions().Rules());
        return ChargeEvidence::CountOf(*engine.Module<shared::InventoryModule>().Inventory(),
                                       "CURRENCY_SOFT");
    };
    // Taken after the refusals and before the purchase, so the difference below belongs to the one
    // accepted batch.
    const auto softBefore = soft();
    EXPECT_EQ(Send({init(), buy(), Count("CURRENCY_SOFT", 1000), Count("CURRENCY_HARD", -20)}),
              S::ResponseCode::OK)
        << refusal_;
    EXPECT_EQ(Stored(), client_->SerializedState());
    // The counts are optional; both must be there before they are dereferenced.
    ASSERT_TRUE(softBefore && soft());
    // The pack's 1000 soft, granted once.
    EXPECT_EQ(*soft() - *softBefore, 1000);
}

// A contract started without its price and a slot unlocked without its price are refused and leave
// the stored profile as it was; with their prices they are stored.
TEST_F(GrantPeerTest, AContractAndASlotAreStoredOnlyWithTheirCharges) {
    // No currency is given: the prices, 50 hard and 100 soft, are paid from what a new player
    // starts with.
    Start();
    const rt::Bytes before = Stored();
    EXPECT_EQ(Send({StartContract(0, "contract_1")}), S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(refusal_, "grant ContractModule_StartContract (serial 1): no charge of 100 CURRENCY_SOFT");
    EXPECT_EQ(Stored(), before);
    // The slot is bought here by adding its item, as the menu does, and not by the unlock command;
    // the price asked is the same 50 hard.
    EXPECT_EQ(Send({Count("CONTRACT_SLOT_1", 1)}), S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(refusal_, "grant ChangeItemCountSharedLogicSignal (serial 1): no charge of 50 CURRENCY_HARD");
    EXPECT_EQ(Stored(), before);
    // The slot comes first because the contract goes into slot 1, which is not open before. Two
    // grants with two charges in different currencies share the batch, each charge directly after
    // its grant.
    EXPECT_EQ(Send({Count("CONTRACT_SLOT_1", 1), Count("CURRENCY_HARD", -50), StartContract(1, "contract_1"),
                    Count("CURRENCY_SOFT", -100)}),
              S::ResponseCode::OK)
        << refusal_;
    EXPECT_EQ(Stored(), client_->SerializedState());
}

// The client's start-up check of the rules goes as an action, outside developer mode: it is accepted
// and changes nothing of the profile but the serial.
TEST_F(GrantPeerTest, TheStartUpCheckSignalIsAcceptedAndChangesNoState) {
    Start();
    // The profiles are compared as parsed objects and not as bytes, because the serial number is
    // expected to differ.
    const auto before = shared::Serializer::Deserialize<S::UserProfile>(Stored());
    EXPECT_EQ(Send({Sig<shared::SharedLogicTestSignal>(std::string("Hello Shared Logic!"))}),
              S::ResponseCode::OK)
        << refusal_;
    const auto after = shared::Serializer::Deserialize<S::UserProfile>(Stored());
    // The command counts as run, so the client and the peer agree on the next serial.
    EXPECT_EQ(after->CommandSerialNumber, before->CommandSerialNumber + 1);
    EXPECT_EQ(after->ModulesDict, before->ModulesDict);
}

// Command times: before the latest accepted by more than the slack, or past the peer's clock by more,
// refused; offline commands sent an hour after their times are taken with them.
TEST_F(GrantPeerTest, CommandTimesStayWithinTheSlack) {
    Start();
    // One accepted command to measure from: its time becomes the latest accepted.
    ASSERT_EQ(Send({Sig<shared::SetAvatarIdSharedLogicSignal>(1)}), S::ResponseCode::OK) << refusal_;
    const std::int64_t accepted = ticks_;
    const rt::Bytes before = Stored();
    // Sends a single command with a time chosen by the test, past Send(), which would give it the
    // next second. The client runs it first so that the control hash fits; a refusal rolls the
    // client back.
    const auto run = [&](std::int64_t ticks) {
        auto command = CommandOf(client_->CommandSerialNumber() + 1, ticks,
                                 Sig<shared::SetAvatarIdSharedLogicSignal>(2));
        client_->Process(*command);
        return SendCommands({command});
    };
    // Six minutes before the accepted command, one more than the slack allows. The peer's clock
    // plays no part in this refusal.
    EXPECT_EQ(run(accepted - 6 * kMinute), S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(refusal_,
              "command SetAvatarIdSharedLogicSignal (serial 2): its time lies more than 5 min before "
              "the latest accepted command's");
    // The other bound, measured against the peer's clock: six minutes ahead of it. It carries
    // serial 2 again, as the refusal before it used none up.
    EXPECT_EQ(run(now_ + 6 * kMinute), S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(refusal_,
              "command SetAvatarIdSharedLogicSignal (serial 2): its time lies more than 5 min past the "
              "back-end's clock");
    // Neither refusal stored anything, so the latest accepted time is still that of the first
    // command.
    EXPECT_EQ(Stored(), before);
    // A clock a little ahead of the peer's, then set back to it.
    EXPECT_EQ(run(now_ + 4 * kMinute), S::ResponseCode::OK) << refusal_;
    // Four minutes before the command just accepted, which is within the five, so a clock that is
    // set back a little does not lock the player out.
    EXPECT_EQ(run(now_), S::ResponseCode::OK) << refusal_;
    // Played offline for an hour: the commands keep their times.
    const std::int64_t offline = now_ + kMinute;
    // `offline` was worked out before this line, so the three commands lie 1, 2 and 3 minutes
    // after the old time and 59 to 57 minutes behind the new one. Being far behind the peer's
    // clock is no ground for refusal. The first is also 3 minutes before the +4 minute command
    // accepted above, within the slack there too.
    now_ += 60 * kMinute;
    std::vector<std::shared_ptr<shared::Command>> log;
    for (int i = 0; i < 3; ++i) {
        // A minute apart and with three different avatars, so each command changes the state and
        // the final profile shows that the last one was applied.
        log.push_back(CommandOf(client_->CommandSerialNumber() + 1, offline + i * kMinute,
                                Sig<shared::SetAvatarIdSharedLogicSignal>(10 + i)));
        // Run on the client as they are built, which moves its serial on for the next, and sent
        // only once all three exist.
        client_->Process(*log.back());
    }
    EXPECT_EQ(SendCommands(log), S::ResponseCode::OK) << refusal_;
    EXPECT_EQ(Stored(), client_->SerializedState());
}

}  // namespace grant_policy_tests
}  // namespace fox::peers
