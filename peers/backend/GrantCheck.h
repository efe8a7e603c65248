#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/ResponseCode.h"
#include "peers/backend/GrantPolicy.h"
#include "runtime/Guid.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/rules/SharedLogicDefault.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::shared {
class SharedLogicCore;
}

namespace fox::peers {

class AdvertOutcomeStore;
class MatchReportStore;
class PromoCodes;
class RedeemedReceipts;
namespace link {
class PeerVerifyKey;
}

// One command of a batch as the check reads it, with the engine's serializer: the rules run on
// what it read (SharedLogicDefault::Process with a CommandRead).
class GrantCommand {
public:
    const shared::Command* command = nullptr;
    std::size_t index = 0;  // its place in the batch
    shared::SharedLogicDefault::CommandRead read;
    // Null for a command the rules do nothing with.
    std::shared_ptr<S::CommandContainer> envelope;
    // The rules signal the router's command hands on; null for any other command.
    std::shared_ptr<shared::ISharedLogicSignal> signal;
    const GrantRow* row = nullptr;

    std::int32_t Serial() const { return command->SerialNumber; }
    template <class T>
    const T* Signal() const {
        return dynamic_cast<const T*>(signal.get());
    }
    // The signal's class name or the record's name.
    std::string Name() const;
    // "grant AddExperienceSharedLogicSignal (serial 12)": how a refusal names it.
    std::string Label() const;
};

// What one kind of evidence answers for a command about to run.
struct Backing {
    enum class Answer : std::uint8_t {
        Backed,
        Missing,
        Pending,  // backed if the batch ends with what it needs (GrantEvidence::Close)
    };
    Answer answer = Answer::Missing;
    // For Missing: what is missing, after "no " in the refusal ("match report", "developer mode");
    // empty from evidence that has nothing to say of such a command.
    std::string missing;

    static Backing Yes() { return {Answer::Backed, {}}; }
    static Backing No(std::string missing) { return {Answer::Missing, std::move(missing)}; }
    static Backing Later() { return {Answer::Pending, {}}; }
};

// The currency charges a batch made: count changes below zero that the rules applied to an item the
// player holds. Each backs one price, once.
class BatchCharges {
public:
    struct Charge {
        std::string currency;
        std::int32_t amount = 0;  // what it took, above 0
        std::size_t index = 0;    // the command's place in the batch
        bool taken = false;
    };
    void Add(Charge charge) { charges_.push_back(std::move(charge)); }
    // Takes an untaken charge of exactly `amount` of `currency`, made at or after the command at
    // `from`; whether there was one.
    bool Take(const std::string& currency, std::int32_t amount, std::size_t from = 0);
    const std::vector<Charge>& All() const { return charges_; }

private:
    std::vector<Charge> charges_;
};

// What one batch's check is given.
struct GrantContext {
    rt::Guid player;
    bool developerMode = false;
    // The latest command time the peer accepted of the player (UTC ticks; 0 before any).
    std::int64_t lastCommandTicks = 0;
    std::int64_t nowTicks = 0;
    // The match reports the battle grants spend; none without.
    MatchReportStore* reports = nullptr;
    // What checks the store's receipts: the public half of the store key (none: no receipt verifies),
    // the app's package, and the orders redeemed so far.
    const link::PeerVerifyKey* storeKey = nullptr;
    std::string storePackage;
    RedeemedReceipts* receipts = nullptr;
    // The advert network's outcomes the advert grants use; none without.
    AdvertOutcomeStore* adverts = nullptr;
    // The promo codes the peer issued and activated; none without.
    PromoCodes* promos = nullptr;
};

// One kind of evidence for one batch: whether it backs a command about to run (what it backs is
// taken from it then), and what the batch took of it, written with the accepted profile.
class GrantEvidence {
public:
    virtual ~GrantEvidence() = default;
    virtual Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) = 0;
    // After a command it backed has run.
    virtual void Ran(const GrantCommand&, shared::SharedLogicCore&) {}
    // After every command of the batch that runs once this evidence is in use, whatever backed it.
    virtual void Seen(const GrantCommand&, shared::SharedLogicCore&) {}
    // After the batch's last command: the refusal of a command it answered Pending for and that the
    // batch left unbacked, if any.
    virtual std::optional<std::string> Close() { return std::nullopt; }
    // Once the batch is accepted, in the transaction that stores its profile.
    virtual void Commit() {}
    // After that transaction has committed; without, what Commit took is rolled back in the
    // database and must not stay taken in memory.
    virtual void Announce() {}
};

struct GrantRefusal {
    S::ResponseCode code = S::ResponseCode::WRONG_REQUEST_DATA;
    std::string text;
};

// A batch replayed under the grant table: every command is checked on the engine before it runs,
// its time against the last accepted one and the peer's clock, its row (GrantPolicy) against what
// backs it. A command the rules hold already (a batch sent again) runs unchecked, as the rules skip
// it. Not thread-safe; one object per batch.
//
// Times: a command may lie up to kTimeSlackTicks past the peer's clock, so a client's clock may run
// that much ahead of it; the same slack is left before the latest time accepted, for the commands of
// a client whose clock has been set back to the peer's since (a restart, a resynchronisation).
// Offline commands keep their past times.
class GrantCheck {
public:
    static constexpr std::int64_t kTimeSlackTicks = 5LL * 60 * 10'000'000;

    explicit GrantCheck(GrantContext context);
    ~GrantCheck();
    GrantCheck(const GrantCheck&) = delete;
    GrantCheck& operator=(const GrantCheck&) = delete;

    // Runs `commands` on `engine`; the refusal of the first command that may not run (the commands
    // before it have run), or of what the batch ended without. The rules' own failures propagate as
    // ApplyCommands throws them.
    std::optional<GrantRefusal> Replay(shared::SharedLogicCore& engine,
                                       const std::vector<std::shared_ptr<shared::Command>>& commands);
    // The latest time of the batch's commands and the last accepted one.
    std::int64_t LastCommandTicks() const { return lastTicks_; }
    // For an accepted batch, in the transaction that stores its profile; then, once it committed,
    // Announce (evidence kept in memory as well holds what Commit took only from then on).
    void Commit();
    void Announce();

    const GrantContext& Context() const { return context_; }
    // What the batch has added to a currency so far: its count now less its count before the batch,
    // with what the batch charged of it.
    std::int64_t Gained(shared::SharedLogicCore& engine, const std::string& currency) const;
    BatchCharges& Charges() { return charges_; }

private:
    GrantEvidence& Evidence(EvidenceKind kind, shared::SharedLogicCore& engine);
    static GrantCommand Read(shared::SharedLogicCore& engine, const shared::Command& command,
                             std::size_t index);
    // What the row makes of the command: nothing to refuse, with the evidence that backed it (null
    // for none), or the refusal.
    std::optional<GrantRefusal> Check(const GrantCommand& command, shared::SharedLogicCore& engine,
                                      GrantEvidence*& backedBy);

    GrantContext context_;
    std::int64_t lastTicks_ = 0;
    BatchCharges charges_;
    std::vector<std::pair<EvidenceKind, std::unique_ptr<GrantEvidence>>> evidence_;
    std::map<std::string, std::int64_t> countsBefore_;
};

}  // namespace fox::peers
