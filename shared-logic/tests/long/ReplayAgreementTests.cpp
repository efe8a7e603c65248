// The client and the back-end must agree on every batch. The client keeps one engine for the
// session, drops a command that fails and gives its serial back, and delivers scheduled actions
// after each command; the back-end builds a fresh engine from the stored profile for every batch.
// Random commands of every module are played through both, and every batch's hashes must match.
//
// FOX_REPLAY_COMMANDS sets the number of commands per batch size (soak runs use 1000000) and
// FOX_REPLAY_SEED the first seed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/DateTime.h"
#include "runtime/Dictionary.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/records/ChallengeEvent.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/RandomModule_Random.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/records/StorePurchaseReceipt.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ChooseAdRewardSharedLogicSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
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
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockAllSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpdateDoublePriceCooldownSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

using Commands = std::vector<std::shared_ptr<Command>>;

// Reads one member, given as a pointer to member, from each row of a definition list. Null rows
// are skipped and a null value becomes an empty string. The order of the list is kept, which
// matters because Pick chooses by index: reordering the definitions changes the commands of a
// seed.
std::vector<std::string> Names(const auto& list, auto field) {
    std::vector<std::string> out;
    for (const auto& row : *list)
        if (row) out.push_back((*row.*field).ValueOr(""));
    return out;
}

// Random commands over the sample game's names, with a share of wrong ones so that refusals happen.
class CommandSource {
public:
    // Fills one pool of names per kind of command. Each pool ends with a name meant to be refused,
    // which also keeps the pool from being empty, as Pick requires. Packs share the pool of items,
    // and offers share the pool of groups, so a signal that takes one name can meet either kind.
    explicit CommandSource(std::uint64_t seed) : rng_(seed) {
        const Definitions& defs = *test::SampleDefinitions();
        items_ = Names(defs.DefaultItemDefs, &DefaultItemDef::Name);
        for (const auto& p : Names(defs.ItemPackDefs, &ItemPackDef::Id)) items_.push_back(p);
        items_.push_back("NO_SUCH_ITEM");
        offers_ = Names(defs.ItemShopGroupDefs, &ItemShopGroupDef::Id);
        for (const auto& o : Names(defs.ItemShopOfferDefs, &ItemShopOfferDef::Id)) offers_.push_back(o);
        offers_.push_back("NO_SUCH_OFFER");
        cases_ = Names(defs.ItemCaseDefs, &ItemCaseDef::Id);
        cases_.push_back("NO_SUCH_CASE");
        contracts_ = Names(defs.ContractDefs, &ContractDef::Id);
        contracts_.push_back("no_such_contract");
        iaps_ = Names(defs.ItemIapDefs, &ItemIapDef::Id);
        iaps_.push_back("NO_SUCH_IAP");
        adRewards_ = Names(defs.AdRewardDefs, &AdRewardDef::Id);
        adRewards_.push_back("NO_SUCH_REWARD");
    }

    // The envelope of the next command; `name` receives the command's kind for the report.
    std::shared_ptr<S::CommandContainer> Next(std::string& name) {
        // Values 0 to 11 build a record directly and the other 19 of the 31 go to Signal, so about
        // three in five commands are signals. A new case here needs the upper bound raised as
        // well, or it takes its share from the signals.
        switch (Int(0, 30)) {
            case 0: return Record(std::make_shared<S::TutorialModule_StartNextTutorial>(), name);
            case 1: return Record(std::make_shared<S::TutorialModule_CompleteCurrentTutorial>(), name);
            case 2: {
                auto r = std::make_shared<S::AccountInfoModule_SetUsername>();
                // One name in six is null. The others come from only a hundred names, so the same
                // name is set again in a long run.
                r->username =
                    Int(0, 5) == 0 ? rt::Nullable<std::string>() : "player" + std::to_string(Int(0, 99));
                r->reason = static_cast<NicknameChangedReason>(Int(0, 2));
                return Record(r, name);
            }
            case 3: {
                auto r = std::make_shared<S::IAPShopModule_PurchaseIAP>();
                r->id = Pick(iaps_);
                r->receipt = std::make_shared<StorePurchaseReceipt>();
                r->receipt->Store = "Test";
                r->receipt->TransactionID = "T" + std::to_string(Int(0, 999999));
                return Record(r, name);
            }
            case 4: {
                auto r = std::make_shared<S::ChallengesModule_AddProgress>();
                auto event = std::make_shared<ChallengeEvent>();
                event->ChallengeType = static_cast<ChallengeType>(Int(0, 16));
                event->Amount = Int(0, 5);
                // Half of the events leave Parameters untouched, the other half carry a map with
                // exactly one entry.
                if (Int(0, 1)) {
                    ChallengeEvent::ParameterMap parameters;
                    parameters.Set(static_cast<ChallengeParameterType>(Int(0, 3)),
                                   Int(0, 1) ? "Hangar" : "Port");
                    event->Parameters = std::move(parameters);
                }
                r->challengeEvent = event;
                return Record(r, name);
            }
            case 5: {
                auto r = std::make_shared<S::ContractModule_StartContract>();
                // Slot and contract are drawn without looking at the profile, here and in the
                // cases below. Starts, rewards, cancels and unlocks therefore arrive in any order,
                // including orders the rules refuse.
                r->slotId = Int(0, 4);
                r->contractId = Pick(contracts_);
                return Record(r, name);
            }
            case 6: {
                auto r = std::make_shared<S::ContractModule_TakeContractReward>();
                r->slotId = Int(0, 4);
                return Record(r, name);
            }
            case 7: {
                auto r = std::make_shared<S::ContractModule_CancelContract>();
                r->contractId = Pick(contracts_);
                return Record(r, name);
            }
            case 8: {
                auto r = std::make_shared<S::ContractModule_UnlockSlot>();
                r->slotId = Int(0, 4);
                r->isAdsSlot = Int(0, 1) != 0;
                return Record(r, name);
            }
            case 9: return Record(std::make_shared<S::ContractModule_HardRefreshContracts>(), name);
            case 10: {
                auto r = std::make_shared<S::PromoModule_UsePromo>();
                // Only ten codes exist, so the same code is soon used a second time with another
                // amount.
                r->promocode = "CODE" + std::to_string(Int(0, 9));
                r->function = "AddExperience";
                r->parameter = std::to_string(Int(1, 100));
                return Record(r, name);
            }
            case 11: return Record(std::make_shared<S::RandomModule_Random>(), name);
            default: return Signal(name);
        }
    }

private:
    // Builds a random signal, wraps it in the record that carries signals and returns its
    // envelope. The name reported is that of the signal, since the record's own name would be the
    // same for each of them.
    std::shared_ptr<S::CommandContainer> Signal(std::string& name) {
        std::shared_ptr<ISharedLogicSignal> s;
        // Makes a new id object per call with a number from 0 to 70, not checked against what the
        // profile holds.
        auto id = [&] { return std::make_shared<shared::protocol::IdIntData>(Int(0, 70)); };
        // Values 31 to 33 have no case of their own and fall to the default, which makes the
        // change of an item count the most frequent signal.
        switch (Int(0, 33)) {
            case 0: s = std::make_shared<EquipItemSharedLogicSignal>(id(), Int(1, 3), Int(0, 3) != 0); break;
            case 1: s = std::make_shared<UpgradeItemLevelSharedLogicSignal>(id()); break;
            case 2: s = std::make_shared<UnlockItemSharedLogicSignal>(Pick(items_)); break;
            case 3: s = std::make_shared<SelectDefaultEquipmentSharedLogicSignal>(Int(1, 3)); break;
            case 4: s = std::make_shared<UnlockUpgradeSharedLogicSignal>(Pick(items_)); break;
            case 5:
                s = std::make_shared<EquipUpgradeSharedLogicSignal>(
                    id(), Int(1, 4), std::make_shared<shared::protocol::IdIntData>(Int(0, 3)), id(),
                    Pick(items_));
                break;
            case 6:
                s = std::make_shared<UnEquipUpgradeSharedLogicSignal>(
                    id(), Int(1, 4), std::make_shared<shared::protocol::IdIntData>(Int(0, 3)), id(),
                    Pick(items_));
                break;
            case 7: s = std::make_shared<AddExperienceSharedLogicSignal>(Int(0, 400)); break;
            case 8:
                s = std::make_shared<BuyShopItemSharedLogicSignal>(static_cast<ShopTabType>(Int(0, 12)),
                                                                   Pick(offers_));
                break;
            case 9:
                s = std::make_shared<UpdateShopTabSharedLogicSignal>(static_cast<ShopTabType>(Int(0, 12)));
                break;
            case 10: s = std::make_shared<InitShopSharedLogicSignal>(); break;
            case 11: {
                auto c = std::make_shared<ConstructCaseSharedLogicSignal>();
                c->CaseId = Pick(cases_);
                c->IsAdCase = Int(0, 4) == 0;
                s = c;
                break;
            }
            case 12: s = std::make_shared<UpdateDoublePriceCooldownSharedLogicSignal>(); break;
            case 13: s = std::make_shared<InitContractsSharedLogicSignal>(); break;
            case 14: {
                std::vector<shared::protocol::PointType> points;
                // The count is drawn once, in the loop's start, giving zero to four points. The
                // same point may occur twice.
                for (int i = Int(0, 4); i > 0; --i)
                    points.push_back(static_cast<shared::protocol::PointType>(Int(0, 36)));
                s = std::make_shared<AddAchievementKeysSharedLogicSignal>(
                    std::move(points), static_cast<MatchResult>(Int(0, 3)), Int(0, 6), Int(0, 3) == 0);
                break;
            }
            case 15: s = std::make_shared<AutoAddStorageKeysSharedLogicSignal>(); break;
            case 16: s = std::make_shared<RefillStorageKeysSharedLogicSignal>(); break;
            case 17: s = std::make_shared<RequestMissedAutoKeysSharedLogicSignal>(); break;
            case 18:
                s = std::make_shared<UpdateLeagueScoresSharedLogicSignal>(
                    Int(0, 6), static_cast<MatchResult>(Int(0, 3)));
                break;
            case 19: {
                auto e = std::make_shared<EndGamePlayerStatisticSharedLogicSignal>();
                // Only the four members below are set; the rest of the statistic keeps its
                // defaults.
                e->MatchStatistic = std::make_shared<MatchStatistic>();
                e->MatchStatistic->Kills = Int(0, 20);
                e->MatchStatistic->Deaths = Int(0, 20);
                e->MatchStatistic->Result = static_cast<MatchResult>(Int(0, 3));
                e->MatchStatistic->Map = static_cast<std::uint8_t>(Int(0, 3));
                s = e;
                break;
            }
            case 20: {
                auto e = std::make_shared<EndBattleSharedLogicSignal>();
                e->BattleEndData = std::make_shared<BattleEndData>();
                e->BattleEndData->MapIndex = Int(0, 3);
                e->BattleEndData->ModeIndex = Int(0, 1);
                e->BattleEndData->MatchResult = Int(0, 3);
                e->BattleEndData->Amount = 1;
                s = e;
                break;
            }
            case 21: {
                auto b = std::make_shared<BattleStartedSharedLogicSignal>();
                b->CurrentUserLocalTime = Int(0, 86400);
                s = b;
                break;
            }
            case 22: {
                auto g = std::make_shared<GameLoadedSharedLogicSignal>();
                g->CurrentUserLocalTime = Int(0, 86400);
                g->PrevoiusSessionSecondsAmount = Int(0, 3600);
                s = g;
                break;
            }
            case 23: s = std::make_shared<InitAdRewardSharedLogicSignal>(); break;
            case 24: s = std::make_shared<ChooseAdRewardSharedLogicSignal>(Pick(adRewards_)); break;
            case 25: s = std::make_shared<AdRewardSharedLogicSignal>(Int(0, 1) ? "Case" : "Lobby"); break;
            case 26: {
                std::vector<rt::Nullable<std::string>> chosen;
                // Zero to two rewards, possibly the same one twice or one that does not exist.
                for (int i = Int(0, 2); i > 0; --i) chosen.emplace_back(Pick(adRewards_));
                s = std::make_shared<AdLobbyRewardSharedLogicSignal>(std::move(chosen));
                break;
            }
            case 27: s = std::make_shared<NextRewardLevelSharedLogicSignal>(); break;
            case 28:
                s = std::make_shared<NotEnoughCurrencySharedLogicSignal>(Int(0, 1) ? "CURRENCY_SOFT"
                                                                                   : "CURRENCY_HARD");
                break;
            case 29: s = std::make_shared<SetAvatarIdSharedLogicSignal>(Int(0, 9)); break;
            // GiveAll comes up in 1 of 41 draws here and UnlockAll in 1 of 41 of the remaining
            // ones; otherwise an item count changes. As this case is 1 of 34, GiveAll is about one
            // signal in 1394, or one or two in a default run of 3400 commands.
            case 30:
                // Developer commands, rarely: the rules must still agree on them.
                if (Int(0, 40) == 0)
                    s = std::make_shared<GiveAllSharedLogicSignal>();
                else if (Int(0, 40) == 0)
                    s = std::make_shared<UnlockAllSharedLogicSignal>();
                else
                    s = std::make_shared<ChangeItemCountSharedLogicSignal>(Pick(items_), Int(-50, 100));
                break;
            default:
                // The amount runs from -50 to 100, so counts go down as well as up, but rise on
                // average.
                s = std::make_shared<ChangeItemCountSharedLogicSignal>(Pick(items_), Int(-50, 100));
                break;
        }
        auto r = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        r->signal = s;
        auto envelope = Record(r, name);
        // Has to follow Record, which writes the record's name into the same string. The cast to a
        // reference throws std::bad_cast if a signal class is not an rt::Object.
        name = dynamic_cast<rt::Object&>(*s).GetType().Name();
        return envelope;
    }

    // A template because the command code is looked up by the name of the static type R. A pointer
    // to a base class would look up the base's name instead.
    template <class R>
    std::shared_ptr<S::CommandContainer> Record(const std::shared_ptr<R>& record, std::string& name) {
        name = rt::TypeOf<R>().Name();
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = CommandCode::CodeByName(name);
        // The record is serialized into the envelope, and Play serializes the envelope again into
        // the command, so a command carries two layers of bytes.
        envelope->CommandData = Serializer::Serialize(record);
        return envelope;
    }

    // The list must not be empty, or the range would end at -1. The returned reference stays valid
    // because the pools do not change after the constructor.
    const std::string& Pick(const std::vector<std::string>& from) {
        return from[static_cast<size_t>(Int(0, static_cast<int>(from.size()) - 1))];
    }
    // Both bounds are included. How the distribution maps engine output to numbers is left to the
    // standard library, so a seed is sure to repeat a run only with the same library.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // The one engine behind the choices of this class. Adding, removing or moving a single draw
    // shifts all later ones, so a seed noted from an earlier failure then plays a different
    // session.
    std::mt19937_64 rng_;
    std::vector<std::string> items_, offers_, cases_, contracts_, iaps_, adRewards_;
};

// Each call builds a new profile from the bytes. Client and back-end therefore never hold the same
// profile object, and a change on one side cannot reach the other through a pointer.
std::shared_ptr<S::UserProfile> Read(const rt::Bytes& bytes) {
    return Serializer::Deserialize<S::UserProfile>(bytes);
}

// Splits at line breaks and keeps empty lines. A break at the end gives a last empty line, so
// "a\n" becomes "a" and "", and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// The decoded module states of a dump (its header holds them again as bytes).
std::string Modules(const std::string& dump) {
    const size_t at = dump.find("\"modules\"");
    return at == std::string::npos ? dump : dump.substr(at);
}

// The part of two state dumps between their common head and tail, with a little context.
std::string Difference(const std::string& client, const std::string& server) {
    const std::vector<std::string> a = Lines(client), b = Lines(server);
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    // The tail may only use lines that the head has not taken. With the lines x, y against x, y, y
    // the head is 2 and the tail stays 0; without the bound the second y would count in both.
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    auto window = [&](const std::vector<std::string>& v) {
        std::string out;
        // Head is unsigned, so subtracting 8 from a smaller value would wrap around to a huge
        // start.
        const size_t from = head > 8 ? head - 8 : 0;
        // Shows up to two lines after the difference and at most 60 in total. For 100 lines with a
        // head of 20 and a tail of 70, it prints indexes 12 to 31 around the differing 20 to 29.
        // With a tail below two the end lies past the list, hence the second test in the loop.
        const size_t to = std::min(v.size() - tail + 2, from + 60);
        for (size_t i = from; i < to && i < v.size(); ++i) out += v[i] + "\n";
        return out;
    };
    return "client:\n" + window(a) + "server:\n" + window(b);
}

// The counts of one session. Commands includes the failed ones, while batches counts only those
// that were filled and replayed. Of the mismatches and changed states only the first is described,
// to keep the report readable.
struct RunResult {
    int commands = 0;
    int failed = 0;
    int batches = 0;
    int mismatches = 0;
    std::string firstMismatch;
    int failedChangedState = 0;  // failed commands that left the state changed
    std::string firstChangedState;
};

// One session: `total` commands, batches of `batchSize`, time moving on by seconds to hours.
RunResult Play(std::uint64_t seed, int total, int batchSize) {
    RunResult result;
    const auto defs = test::SampleDefinitions();
    // Time steps have their own engine, so a change to the command draws does not move the clock.
    // The constant makes its seed differ from that of the command source, as equal seeds would
    // give both the same sequence.
    std::mt19937_64 rng(seed ^ 0x9E3779B97F4A7C15ull);
    CommandSource source(seed);

    // The back-end creates the player; the client logs in with the stored profile.
    rt::Bytes stored = SharedLogicCore(test::NewProfile(), defs).SerializedState();
    auto client = std::make_unique<SharedLogicCore>(Read(stored), defs);

    // A fixed start instead of the current time, so that a run depends on its seed and not on the
    // day it is played.
    std::int64_t ticks = rt::DateTime(2026, 3, 1, 9, 0, 0).Ticks();
    Commands pending;
    std::vector<std::string> pendingNames;
    for (int i = 0; i < total; ++i) {
        // Steps 0 to 59 wait up to five minutes, 60 to 89 between five minutes and three hours,
        // and 90 to 99 between three and thirty hours. Short steps play within a day, long ones
        // cross day boundaries.
        const int step = std::uniform_int_distribution<int>(0, 99)(rng);
        std::int64_t seconds = step < 60   ? std::uniform_int_distribution<int>(1, 300)(rng)
                               : step < 90 ? std::uniform_int_distribution<int>(300, 3 * 3600)(rng)
                                           : std::uniform_int_distribution<int>(3 * 3600, 30 * 3600)(rng);
        // At least one second is added each time, so timestamps rise strictly, even across
        // commands that fail.
        ticks += seconds * rt::TimeSpan::TicksPerSecond +
                 std::uniform_int_distribution<int>(0, 999)(rng) * rt::TimeSpan::TicksPerMillisecond;

        std::string name;
        auto command = std::make_shared<Command>();
        // Always one above the client's last accepted command. As a failure gives its serial back,
        // the next command takes the same number and the batch sent to the back-end has no gap.
        command->SerialNumber = client->CommandSerialNumber() + 1;
        command->Timestamp = ticks;
        command->SerializedCommandData = Serializer::Serialize(source.Next(name));
        ++result.commands;
        // Both values must be read before Process: the serial to restore it after a failure, the
        // hash to notice a command that threw after changing part of the state.
        const int32_t serial = client->CommandSerialNumber();
        const int32_t hashBefore = client->GetStateControlHash();
        try {
            client->Process(*command);
        } catch (const std::exception& e) {
            // The client drops the command and gives its serial back; the state must be as before.
            client->CommandSerialNumber(serial);
            ++result.failed;
            if (client->GetStateControlHash() != hashBefore) {
                ++result.failedChangedState;
                if (result.firstChangedState.empty())
                    result.firstChangedState = "seed " + std::to_string(seed) + ", command " +
                                               std::to_string(i) + " [" + name + "]: " + e.what();
            }
            // A failed command never enters the batch, so the back-end does not see it, and
            // scheduled actions are not delivered for it.
            continue;
        }
        // Runs before the hash of the batch is taken, so that whatever the delivered actions
        // change is part of the comparison.
        client->OnExecuteScheduled().Invoke();
        pending.push_back(command);
        pendingNames.push_back(name);
        // Only accepted commands fill a batch. With a size of 5 and two failures in between, the
        // batch closes after the seventh command.
        if (static_cast<int>(pending.size()) < batchSize) continue;

        ++result.batches;
        const int32_t clientHash = client->GetStateControlHash();
        // Empty means that the back-end took the batch. It is tested before the hashes, so the
        // initial 0 of serverHash is not compared after a refusal.
        std::string failure;
        int32_t serverHash = 0;
        // Kept for the difference of a mismatch only: rendering the state as JSON each batch was
        // most of the test's time.
        std::unique_ptr<SharedLogicCore> server;
        try {
            server = std::make_unique<SharedLogicCore>(Read(stored), defs);
            server->ApplyCommands(pending);
            serverHash = server->GetStateControlHash();
            // Last in the block, so a refused batch leaves the stored profile as it was and the
            // client is set back to before the batch. After a plain hash mismatch the client goes
            // on from the back-end's result. The next back-end starts from these bytes, so
            // anything the client keeps outside them can show up as a mismatch later.
            stored = server->SerializedState();
        } catch (const std::exception& e) {
            failure = std::string("the back-end refused the batch: ") + e.what();
        }
        if (!failure.empty() || serverHash != clientHash) {
            ++result.mismatches;
            // Later mismatches are only counted. The text names seed, batch, size and the kinds of
            // its commands, enough to play the session again.
            if (result.firstMismatch.empty()) {
                std::string kinds;
                for (const auto& n : pendingNames) kinds += n + " ";
                result.firstMismatch = "seed " + std::to_string(seed) + ", batch " +
                                       std::to_string(result.batches) + " of size " +
                                       std::to_string(batchSize) + " [" + kinds +
                                       "]: " + (failure.empty() ? "hash mismatch" : failure);
                // Only a hash mismatch is sure to have a fully built server to dump. After a
                // refusal the pointer may still be null or the batch half applied.
                if (failure.empty())
                    result.firstMismatch +=
                        "\n" + Difference(Modules(client->StateInJson()), Modules(server->StateInJson()));
            }
            // The client takes the back-end's profile, as it does on a refusal, and goes on.
            client = std::make_unique<SharedLogicCore>(Read(stored), defs);
        }
        // Cleared after agreement and mismatch alike, since the stored profile has moved on or the
        // client has been rebuilt from it.
        pending.clear();
        pendingNames.clear();
    }
    return result;
}

int CommandsPerRun() {
    // A value that does not start with a number reads as 0 and is raised to 1, as are negative
    // ones.
    if (const char* n = std::getenv("FOX_REPLAY_COMMANDS")) return std::max(1, std::atoi(n));
    return 3400;
}

// One session per batch size, each its own test so that they run side by side.
class ReplayAgreementTest : public ::testing::TestWithParam<int> {};

TEST_P(ReplayAgreementTest, EveryBatchAgreesWithABackEndThatRebuildsPerBatch) {
    const int perRun = CommandsPerRun();
    std::uint64_t seed = 1;
    if (const char* s = std::getenv("FOX_REPLAY_SEED")) seed = std::strtoull(s, nullptr, 10);
    // Gives each batch size a session of its own: seed 1 plays 32, 36 and 51 for the sizes 1, 5
    // and 20. As the sizes are below 31, two different pairs of small seed and size never meet in
    // the same session.
    const RunResult r = Play(seed * 31 + static_cast<std::uint64_t>(GetParam()), perRun, GetParam());
    // The text can hold parts of two state dumps, so it is cut to 20000 characters.
    EXPECT_EQ(r.mismatches, 0) << r.firstMismatch.substr(0, 20000);
    EXPECT_EQ(r.failedChangedState, 0) << r.firstChangedState;
    EXPECT_EQ(r.commands, perRun);
    // The sequences reach both outcomes.
    EXPECT_GT(r.failed, 0);
    // More than a quarter must be accepted, that is more than 850 of 3400, or agreement would say
    // little about the rules. Together with the check above this needs a run long enough for both
    // outcomes; a single command cannot meet both.
    EXPECT_GT(r.commands - r.failed, r.commands / 4);
    // Puts the number of replayed batches into the test's report.
    RecordProperty("batches", r.batches);
}

// Size 1 rebuilds the back-end after each accepted command, so state that does not survive storing
// shows at once. Larger sizes let one back-end carry its state over several commands, and keep the
// client running longer between comparisons.
INSTANTIATE_TEST_SUITE_P(BatchSizes, ReplayAgreementTest, ::testing::Values(1, 5, 20));

}  // namespace
}  // namespace fox::shared
