#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "peers/backend/GrantCheck.h"

namespace fox::shared::protocol {
class Inventory;
}

namespace fox::peers {

// What an item costs in the arsenal: its ItemCurrencyDef.
struct ItemPrice {
    std::string currency;
    std::int32_t cost = 0;
};

// The batch's charge as evidence: raising an item's level, unlocking an upgrade and unlocking an
// arsenal item spend cards in the rules and their price (the ItemCurrencyDef of the level or item)
// in a separate count change of the same batch, before or after. Each charge pays for one price;
// what the batch leaves unpaid is refused once it has run.
class ChargeEvidence : public GrantEvidence {
public:
    explicit ChargeEvidence(BatchCharges& charges) : charges_(charges) {}

    // The price the signal's item costs now, as the arsenal shows it: the next level's for a level
    // upgrade, the item's own for an unlock; none for an item the rules would change nothing of, or
    // that has no price.
    static std::optional<ItemPrice> PriceOf(const shared::ISharedLogicSignal& signal,
                                            shared::SharedLogicCore& engine);
    // For a paid action PriceOf finds no price for: what it lacks when the rules would still carry it
    // out (a level or an upgrade sold for real money: "receipt"; a level with no price at all: "price
    // to charge"); none when it would change nothing, or costs nothing beyond its cards.
    static std::optional<std::string> UnchargeableOf(const shared::ISharedLogicSignal& signal,
                                                     shared::SharedLogicCore& engine);
    // The count of an item the player holds (a currency's balance); none for an item it does not.
    static std::optional<std::int64_t> CountOf(const shared::protocol::Inventory& inventory,
                                               const std::string& id);

    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    std::optional<std::string> Close() override;

private:
    struct Owed {
        std::string label;
        ItemPrice price;
    };
    BatchCharges& charges_;
    std::vector<Owed> owed_;
};

}  // namespace fox::peers
