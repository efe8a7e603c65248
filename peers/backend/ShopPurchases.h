#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "peers/backend/Charges.h"
#include "peers/backend/GrantCheck.h"

namespace fox::peers {

// A shop purchase as evidence: the batch's BuyShopItemSharedLogicSignal of an item the replayed shop
// holds for sale opens the item's pack (its ItemPackDef content) until the charge of its
// ItemCurrencyDef price in the same batch, at or after the buy; the count changes and unlocks
// between them draw from the pack, each entry at most its count and its unlock once. A pack sold for
// real money is the store receipt's to grant, not this. A buy whose price the batch never charges,
// or a second buy before the first one's charge, is refused.
//
// An offer sold for real money is bought (marked used, its goods already granted) once the batch's
// store receipt of its pack ran: each receipt backs one such buy.
class ShopPurchaseEvidence : public GrantEvidence {
public:
    using PaidPacks = std::function<bool(const std::string& packId)>;
    ShopPurchaseEvidence(BatchCharges& charges, PaidPacks claimPaidPack)
        : charges_(charges), claimPaidPack_(std::move(claimPaidPack)) {}

    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    std::optional<std::string> Close() override;

private:
    struct Pack {
        std::string label;  // the buy's, for a refusal
        std::string id;
        ItemPrice price;
        std::size_t from = 0;
        std::map<std::string, std::int64_t> counts;
        std::map<std::string, bool> unlocks;
    };
    // Closes the open pack once its charge has been made.
    void Settle();
    Backing Open(const GrantCommand& command, shared::SharedLogicCore& engine);

    BatchCharges& charges_;
    PaidPacks claimPaidPack_;
    std::optional<Pack> open_;
};

}  // namespace fox::peers
