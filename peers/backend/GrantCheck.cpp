/*
 * Replays a batch on the engine one command at a time, letting each new command run only if its
 * serial, its time and its grant row allow it. Replay reads a command, has Check ask the row's
 * kinds of evidence in order, runs it, then records any charge it made and tells the evidence what
 * ran. Evidence objects are made on first use and share the batch's charges and one another
 * through Evidence. Once all commands have run, each evidence may still refuse the batch in Close;
 * the caller then uses Commit and Announce, in that order, for an accepted one.
 */
#include "peers/backend/GrantCheck.h"

#include <algorithm>

#include "backend/commands/CommandNames.h"
#include "backend/commands/DeveloperSignals.h"
#include "peers/backend/AdvertOutcomes.h"
#include "peers/backend/BattleGrants.h"
#include "peers/backend/CaseGrants.h"
#include "peers/backend/ChallengeGrants.h"
#include "peers/backend/Charges.h"
#include "peers/backend/LevelRewards.h"
#include "peers/backend/PromoGrants.h"
#include "peers/backend/ShopPurchases.h"
#include "peers/backend/StoreReceipts.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/NextRewardLevelSharedLogicSignal.h"

namespace fox::peers {

namespace {

using backend::CommandNames;
using backend::DeveloperSignals;

// Developer mode backs every grant, for the developer's console and tools.
class DeveloperEvidence : public GrantEvidence {
public:
    explicit DeveloperEvidence(bool on) : on_(on) {}
    Backing Back(const GrantCommand&, shared::SharedLogicCore&) override {
        // The text completes a refusal, as in "no developer mode", and joins those of the row's
        // other evidence.
        return on_ ? Backing::Yes() : Backing::No("developer mode");
    }

private:
    bool on_;
};

// Check asks this only for a command without a row and without a signal, to tell a code the rules
// ignore from one that the grant table lacks.
bool InRulesTable(std::int32_t commandId) {
    const auto table = shared::calls::CommandTable();
    return std::any_of(table.begin(), table.end(),
                       [commandId](const shared::CommandHandler& h) { return h.CommandId == commandId; });
}

std::string SerialText(const GrantCommand& command) {
    return " (serial " + std::to_string(command.Serial()) + ")";
}

GrantRefusal Refusal(S::ResponseCode code, std::string text) {
    return GrantRefusal{code, std::move(text)};
}

}  // namespace

std::string GrantCommand::Name() const {
    return envelope ? CommandNames::NameOf(envelope->CommandId, signal.get()) : std::string();
}

// A command without a row is labelled a grant, as only a PaidAction row changes the wording.
std::string GrantCommand::Label() const {
    const bool paid = row && row->kind == GrantRowKind::PaidAction;
    return (paid ? "paid action " : "grant ") + Name() + SerialText(*this);
}

// The parameter has been moved from by the time lastTicks_ is set, so the value is read from
// context_, which is declared before it and thus initialised first.
GrantCheck::GrantCheck(GrantContext context)
    : context_(std::move(context)), lastTicks_(context_.lastCommandTicks) {}

GrantCheck::~GrantCheck() = default;

// Returns the batch's single object of a kind, making it on first request. Sharing matters:
// challenge grants and battle grants must see the same match reports, and shop purchases the same
// receipts. The reference stays valid as evidence_ grows, because each object sits behind its own
// unique_ptr. The static_casts elsewhere depend on the pairing of kind and class in this switch.
GrantEvidence& GrantCheck::Evidence(EvidenceKind kind, shared::SharedLogicCore& engine) {
    for (auto& [k, evidence] : evidence_)
        if (k == kind) return *evidence;
    std::unique_ptr<GrantEvidence> made;
    switch (kind) {
        case EvidenceKind::MatchReport:
            made = std::make_unique<BattleGrants>(context_.reports, context_.player);
            break;
        case EvidenceKind::DeveloperMode:
            made = std::make_unique<DeveloperEvidence>(context_.developerMode);
            break;
        case EvidenceKind::Charge: made = std::make_unique<ChargeEvidence>(charges_); break;
        case EvidenceKind::ChallengeProgress:
            // The lambdas fetch the other evidence when called, not now, so match reports are set
            // up only if a challenge needs them. They hold this and the engine by reference, so
            // both must outlive the evidence's last use.
            made = std::make_unique<ChallengeGrants>(
                [this, &engine]() -> BattleGrants& {
                    return static_cast<BattleGrants&>(Evidence(EvidenceKind::MatchReport, engine));
                },
                [this, &engine](const std::string& currency) { return Gained(engine, currency); });
            break;
        case EvidenceKind::LevelReward: made = std::make_unique<LevelRewardEvidence>(); break;
        case EvidenceKind::CasePurchase: made = std::make_unique<CasePurchases>(charges_); break;
        case EvidenceKind::ShopPurchase:
            made =
                std::make_unique<ShopPurchaseEvidence>(charges_, [this, &engine](const std::string& packId) {
                    return static_cast<StoreReceipts&>(Evidence(EvidenceKind::StoreReceipt, engine))
                        .ClaimPaidPack(packId);
                });
            break;
        case EvidenceKind::AdvertOutcome:
            made = std::make_unique<AdvertGrants>(context_.adverts, context_.player);
            break;
        case EvidenceKind::PromoCode:
            made = std::make_unique<PromoCodeEvidence>(context_.promos, context_.player);
            break;
        case EvidenceKind::StoreReceipt:
            made = std::make_unique<StoreReceipts>(context_.storeKey, context_.storePackage,
                                                   context_.receipts, context_.player, context_.nowTicks);
            break;
    }
    // The object is dereferenced at once, so each EvidenceKind needs its own case above.
    evidence_.emplace_back(kind, std::move(made));
    return *evidence_.back().second;
}

GrantCommand GrantCheck::Read(shared::SharedLogicCore& engine, const shared::Command& command,
                              std::size_t index) {
    GrantCommand read;
    read.command = &command;
    read.index = index;
    // Bytes that do not read as a command fail when the rules read them.
    read.read = engine.Read(command);
    read.envelope = read.read.envelope;
    // Without an envelope the row stays null as well; Check passes such a command, and the failure
    // is left to the rules.
    if (!read.envelope) return read;
    const std::int32_t code = read.envelope->CommandId;
    if (const auto* routed =
            dynamic_cast<const S::SignalsRouterModule_ProcessSignal*>(read.read.record.get()))
        read.signal = routed->signal;
    // A router command is judged by the type of the signal it carries, not by its own code, since
    // one code carries many signals. A router command with a null signal falls back to the code.
    read.row = read.signal ? GrantPolicy::ForSignal(dynamic_cast<const rt::Object&>(*read.signal).GetType())
                           : GrantPolicy::ForCommand(code);
    return read;
}

std::optional<GrantRefusal> GrantCheck::Check(const GrantCommand& command, shared::SharedLogicCore& engine,
                                              GrantEvidence*& backedBy) {
    // Cleared first so that the early returns below report no evidence; only a Backed answer sets
    // it, and only then does Replay call Ran.
    backedBy = nullptr;
    if (!command.envelope) return std::nullopt;
    if (!command.row) {
        // A code outside the rules' table changes nothing but the serial.
        if (!command.signal && !InRulesTable(command.envelope->CommandId)) return std::nullopt;
        return Refusal(
            S::ResponseCode::WRONG_REQUEST_DATA,
            "command " + command.Name() + SerialText(command) + ": the back-end's table has no row of it");
    }
    const auto developer = [&](const std::string& name) -> std::optional<GrantRefusal> {
        if (context_.developerMode) return std::nullopt;
        return Refusal(
            S::ResponseCode::UNSUPPORTED_COMMANDS,
            "developer command " + name + SerialText(command) + ": the back-end is not in developer mode");
    };
    switch (command.row->kind) {
        case GrantRowKind::Action:
            // For an action, bare is a condition to meet: false refuses it. For grants and paid
            // actions further down the sense is reversed, and true lets the command run without
            // evidence.
            if (command.row->bare && !command.row->bare(command, engine))
                return Refusal(
                    S::ResponseCode::WRONG_REQUEST_DATA,
                    "action " + command.Name() + SerialText(command) + ": beyond what the client sends");
            return std::nullopt;
        case GrantRowKind::Developer: return developer(command.Name());
        case GrantRowKind::Grant:
        case GrantRowKind::PaidAction: break;
    }
    // A promo code whose function names a developer signal is that signal.
    static const std::int32_t promo = shared::CommandCode::Of<S::PromoModule_UsePromo>();
    // Tested before bare and the evidence, so that neither can let a promo code carry a developer
    // signal while developer mode is off.
    if (command.envelope->CommandId == promo)
        if (const std::string signal = DeveloperSignals::DeveloperSignalOf(*command.envelope);
            !signal.empty())
            return developer(signal);
    if (command.row->bare && command.row->bare(command, engine)) return std::nullopt;
    std::string missing;
    // The order of the row's evidence matters: the first kind to answer Backed or Pending ends the
    // search, and later kinds are not asked, so nothing is taken from them. Missing texts are
    // gathered along the way, giving for example "no match report nor developer mode".
    for (EvidenceKind kind : command.row->evidence) {
        GrantEvidence& evidence = Evidence(kind, engine);
        Backing backing = evidence.Back(command, engine);
        if (backing.answer == Backing::Answer::Backed) {
            backedBy = &evidence;
            return std::nullopt;
        }
        // Pending lets the command run for now; the evidence must remember it and refuse in Close
        // if the batch does not supply what it needs.
        if (backing.answer == Backing::Answer::Pending) return std::nullopt;
        if (!backing.missing.empty()) missing += (missing.empty() ? "" : " nor ") + backing.missing;
    }
    return Refusal(S::ResponseCode::WRONG_REQUEST_DATA,
                   command.Label() + ": no " + (missing.empty() ? std::string("evidence") : missing));
}

std::optional<GrantRefusal> GrantCheck::Replay(
    shared::SharedLogicCore& engine, const std::vector<std::shared_ptr<shared::Command>>& commands) {
    // Serials must run on from the first command's: if that is 12, the command at index 2 must be
    // 14. An empty batch skips the loop, so commands[0] is not touched.
    for (std::size_t i = 1; i < commands.size(); ++i) {
        // Serial arithmetic wraps as the rules' does; the rules refuse a packet out of order.
        const auto expected = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(commands[0]->SerialNumber) + static_cast<std::uint32_t>(i));
        if (commands[i]->SerialNumber != expected) {
            engine.ApplyCommands(commands);
            break;
        }
    }
    // The counts are taken before any command runs, as the baseline for Gained. Only this map is
    // reset here; charges_ and evidence_ keep their contents, which is why an object serves a
    // single batch.
    countsBefore_.clear();
    if (const auto inventory = engine.Module<shared::InventoryModule>().Inventory())
        for (const auto& [id, item] : inventory->ItemsMap)
            if (id.starts_with("CURRENCY"))
                if (const auto count = ChargeEvidence::CountOf(*inventory, id)) countsBefore_[id] = *count;
    // Kept in a local and copied to lastTicks_ only at the end, so a refused batch does not move
    // LastCommandTicks.
    std::int64_t latest = context_.lastCommandTicks;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const shared::Command& command = *commands[i];
        // What the rules hold already they skip (a batch sent again is no second grant), and a gap
        // they refuse.
        if (command.SerialNumber <= engine.CommandSerialNumber()) {
            // Skipped commands reach neither Check nor the time tests, and their timestamps do not
            // raise latest.
            engine.Process(command);
            continue;
        }
        // Widened to 64 bits so that adding 1 to the largest serial cannot overflow. With serial
        // 12 held, 13 passes and 14 is a gap.
        if (static_cast<std::int64_t>(command.SerialNumber) !=
            std::int64_t{engine.CommandSerialNumber()} + 1) {
            // The rules go first, so a failure they throw takes precedence over the refusal below.
            engine.Process(command);
            return Refusal(S::ResponseCode::LOST_COMMANDS,
                           "a gap before serial " + std::to_string(command.SerialNumber));
        }
        const GrantCommand read = Read(engine, command, i);
        if (read.envelope) {
            // The comparison is with the highest time so far, not the previous command's, so small
            // steps back cannot add up. After 12:00, a command of 11:56 passes and latest stays at
            // 12:00; one of 11:54 is then refused.
            if (command.Timestamp < latest - kTimeSlackTicks)
                return Refusal(S::ResponseCode::WRONG_REQUEST_DATA,
                               "command " + read.Name() + SerialText(read) +
                                   ": its time lies more than 5 min before the latest accepted command's");
            if (command.Timestamp > context_.nowTicks + kTimeSlackTicks)
                return Refusal(S::ResponseCode::WRONG_REQUEST_DATA,
                               "command " + read.Name() + SerialText(read) +
                                   ": its time lies more than 5 min past the back-end's clock");
            latest = std::max(latest, command.Timestamp);
        }
        GrantEvidence* backedBy = nullptr;
        // Returning here leaves the commands before this one applied to the engine, so a refusal
        // does not mean the engine is unchanged.
        if (auto refused = Check(read, engine, backedBy)) return refused;
        // A level's claim opens its reward, read before the rules step the reward level.
        if (read.Signal<shared::NextRewardLevelSharedLogicSignal>())
            static_cast<LevelRewardEvidence&>(Evidence(EvidenceKind::LevelReward, engine)).Claimed(engine);
        // A spend of an item the player holds may pay a price: it counts once the rules took it.
        // (Read before it runs: the rules run on the same signal.)
        const auto* spend = read.Signal<shared::ChangeItemCountSharedLogicSignal>();
        // Holds the amount as a positive number, and 0 for a gain or for any other command, which
        // switches off the bookkeeping below.
        const std::int32_t spent = spend && spend->Amount < 0 ? -spend->Amount : 0;
        std::optional<std::int64_t> before;
        const std::string currency = spent ? spend->Id.ValueOr(std::string()) : std::string();
        shared::InventoryModule* inventoryModule =
            spent ? &engine.Module<shared::InventoryModule>() : nullptr;
        if (inventoryModule)
            if (auto inventory = inventoryModule->Inventory())
                before = ChargeEvidence::CountOf(*inventory, currency);
        engine.Process(command, read.read);
        // The inventory is fetched again, since the count must be the one after the run. The
        // charge is recorded only if the count fell by exactly the amount asked: 500 to 380 for a
        // change of -120 records 120, while 100 to 0 for the same change records nothing.
        if (before) {
            auto inventory = inventoryModule->Inventory();
            const auto after = inventory ? ChargeEvidence::CountOf(*inventory, currency) : std::nullopt;
            if (after && *before - *after == spent) charges_.Add({currency, spent, i});
        }
        // Runs after the charge is recorded, so evidence can already find it in Ran and Seen. Ran
        // goes only to the evidence that backed the command, Seen to every one made so far.
        if (backedBy) backedBy->Ran(read, engine);
        for (auto& [kind, evidence] : evidence_) evidence->Seen(read, engine);
    }
    // Pending answers are settled here, when the whole batch and all its charges are known. The
    // first evidence left short decides the refusal.
    for (auto& [kind, evidence] : evidence_)
        if (auto unbacked = evidence->Close()) return Refusal(S::ResponseCode::WRONG_REQUEST_DATA, *unbacked);
    lastTicks_ = latest;
    return std::nullopt;
}

// Adds back what was spent, so that paying does not hide a gain: 500 before, 450 now and 120
// charged make 70 gained. Charges count whether or not they have been taken for a price. A
// currency absent before the batch starts from 0, one absent now gives 0, and a net loss is
// reported as 0.
std::int64_t GrantCheck::Gained(shared::SharedLogicCore& engine, const std::string& currency) const {
    const auto inventory = engine.Module<shared::InventoryModule>().Inventory();
    const auto now = inventory ? ChargeEvidence::CountOf(*inventory, currency) : std::nullopt;
    if (!now) return 0;
    const auto before = countsBefore_.find(currency);
    std::int64_t gained = *now - (before == countsBefore_.end() ? 0 : before->second);
    for (const BatchCharges::Charge& charge : charges_.All())
        if (charge.currency == currency) gained += charge.amount;
    return gained > 0 ? gained : 0;
}

// Reaches only the evidence this batch made use of, in the order it was first needed.
void GrantCheck::Commit() {
    for (auto& [kind, evidence] : evidence_) evidence->Commit();
}

// Kept apart from Commit because the transaction may still roll back between the two; calling it
// early would leave memory ahead of the database.
void GrantCheck::Announce() {
    for (auto& [kind, evidence] : evidence_) evidence->Announce();
}

}  // namespace fox::peers
