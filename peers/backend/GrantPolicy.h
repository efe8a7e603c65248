#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace fox::rt {
class Type;
}
namespace fox::shared {
class SharedLogicCore;
}

namespace fox::peers {

class GrantCommand;

// How the back-end peer takes a command or a signal routed by the rules' signal router.
enum class GrantRowKind : std::uint8_t {
    Action,      // the player's own doing, on what the player owns: the rules check it
    PaidAction,  // an action whose price in currency the batch charges separately (Charge)
    Grant,       // goods or records on the client's word: accepted only with evidence the peer checks
    Developer,   // only while the peer runs in developer mode
};

// What can back a grant or a paid action. A new kind of evidence is a value here, a GrantEvidence of
// its own (GrantCheck.h) and its name in the rows it backs.
enum class EvidenceKind : std::uint8_t {
    MatchReport,    // the match host's signed report of the player's match (BattleGrants)
    DeveloperMode,  // the peer runs with --dev
    StoreReceipt,   // the store's signed receipt of the pack, never redeemed (StoreReceipts)
    // Challenge progress within the batch's match reports and currency gains (ChallengeGrants).
    ChallengeProgress,
    LevelReward,  // the same batch claims the pending level whose reward lists it (LevelRewards)
    // A case bought at its price now, opened right after it is added, or an advert case paid in
    // watched adverts, charged in the same batch (CaseGrants).
    CasePurchase,
    // The same batch buys a shop pack for sale and charges its price after its goods (ShopPurchases).
    ShopPurchase,
    // The advert network's signed outcome of the player's advert, used once (AdvertOutcomes).
    AdvertOutcome,
    // A promo code the peer activated for the player with that bonus, redeemed once (PromoCodes).
    PromoCode,
    // The same batch charges the item's ItemCurrencyDef price (Charges). It answers only once the
    // batch has run, so it comes last in a row's list.
    Charge,
};

// One row of the table: a rules signal by its class name, or a command by its record's name.
struct GrantRow {
    std::string_view name;
    GrantRowKind kind = GrantRowKind::Action;
    // Any one of these backs a Grant or a PaidAction, tried in this order.
    std::vector<EvidenceKind> evidence;
    // For a row some of whose commands are actions after all (a count change that spends, an unlock
    // of nothing): whether this one is, seen on the engine before it runs. For an action: whether
    // this one is within what the client sends; one beyond is refused.
    bool (*bare)(const GrantCommand& command, shared::SharedLogicCore& engine) = nullptr;
};

// The peer's table of every command of the rules' command table and every rules signal the router
// takes: what each is, and for a grant what backs it. GrantCheck applies it to every command of a
// batch; a signal or command without a row is refused.
class GrantPolicy {
public:
    static std::span<const GrantRow> Rows();
    // By a signal's class or a command's code; null without a row.
    static const GrantRow* ForSignal(const rt::Type& signal);
    static const GrantRow* ForCommand(std::int32_t commandId);
    static const GrantRow* Find(std::string_view name);
    // "match report", "developer mode", "charge", "store receipt", "challenge evidence", "level reward",
    // "case purchase", "shop purchase", "advert outcome", "promo code".
    static std::string_view NameOf(EvidenceKind kind);
};

}  // namespace fox::peers
