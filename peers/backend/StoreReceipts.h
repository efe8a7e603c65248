#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peers/backend/GrantCheck.h"
#include "runtime/Guid.h"

namespace SQLite {
class Database;
}

namespace fox::peers {

namespace link {
class PeerVerifyKey;
}

// The store orders whose packs the peer has granted, in the players' database (ProfileStore's): each
// order once, whoever sent it. Every statement is bound.
class RedeemedReceipts {
public:
    explicit RedeemedReceipts(SQLite::Database& db);
    bool Redeemed(const std::string& orderId);
    // In the caller's transaction: the one that stores the profile of the batch that spent it.
    void Add(const std::string& orderId, const rt::Guid& player, const std::string& productId,
             std::int64_t nowTicks);

private:
    SQLite::Database& db_;
};

// The store's receipt as the evidence of a pack bought for real money (IAPShopModule_PurchaseIAP):
// a receipt backs its command when the store key's signature of its order verifies, the order is of
// the pack's store product (a price-test "test_" product counting as its ordinary one) for the app's
// package, and it was never redeemed, in an earlier batch or earlier in this one. What the batch
// redeemed is written with its accepted profile.
class StoreReceipts : public GrantEvidence {
public:
    // `key` null: no receipt verifies (the peer was given no store key).
    StoreReceipts(const link::PeerVerifyKey* key, std::string package, RedeemedReceipts* redeemed,
                  const rt::Guid& player, std::int64_t nowTicks);

    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    void Ran(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    void Commit() override;
    // Whether a receipt of this batch paid for the pack and no buy of an offer has claimed it yet;
    // claims it.
    bool ClaimPaidPack(const std::string& packId);

private:
    struct Order {
        std::string orderId;
        std::string productId;
        std::string packId;
        bool claimed = false;
    };
    // Why the command's receipt does not back it ("store receipt of transaction T (...)"), or empty
    // with `order` read.
    std::string Mismatch(const GrantCommand& command, shared::SharedLogicCore& engine, Order& order);

    const link::PeerVerifyKey* key_;
    std::string package_;
    RedeemedReceipts* redeemed_;
    rt::Guid player_;
    std::int64_t nowTicks_;
    Order backing_;
    std::vector<Order> taken_;
};

}  // namespace fox::peers
