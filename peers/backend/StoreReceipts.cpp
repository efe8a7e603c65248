/*
 * Decides whether a store receipt pays for the pack a command asks for, and remembers the orders a
 * batch has used. Back runs the checks in Mismatch and holds the accepted order in backing_; Ran
 * moves it to taken_, where ClaimPaidPack can match it to an offer's buy. Commit then writes the
 * taken orders to the table that later batches are checked against.
 */
#include "peers/backend/StoreReceipts.h"

#include <algorithm>
#include <cctype>
#include <span>

#include <SQLiteCpp/SQLiteCpp.h>

#include "peers/backend/ProfileStore.h"
#include "peers/link/PeerSigningKey.h"
#include "platform/codec/JsonReader.h"
#include "runtime/Hashes.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/rules/SharedLogicCore.h"

namespace fox::peers {

namespace {

constexpr std::string_view kPriceTestPrefix = "test_";
// A receipt is a few hundred bytes; anything far larger is no store's.
constexpr std::size_t kMaxReceiptBytes = 16 * 1024;

// A text of the receipt that may be named in a refusal: an id of plain characters, else nothing.
std::string Nameable(const std::string& text) {
    // Texts sent by the client end up in refusal messages, so spaces, line breaks, quotes and
    // anything over 80 characters are kept out. The cast is needed because isalnum is undefined
    // for negative char values.
    const bool plain =
        !text.empty() && text.size() <= 80 && std::all_of(text.begin(), text.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        });
    return plain ? text : std::string();
}

// A value that is no object, a missing member and one that is not a string all give the empty
// string, so callers need just one test.
std::string TextMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

RedeemedReceipts::RedeemedReceipts(SQLite::Database& db) : db_(db) {
    // The primary key lets an order be stored once, whichever player sent it; the table and its
    // rows survive a restart.
    db_.exec(
        "create table if not exists RedeemedReceipt ("
        " OrderId text primary key,"
        " PlayerId blob not null,"
        " ProductId text not null,"
        " Redeemed integer not null)");
}

bool RedeemedReceipts::Redeemed(const std::string& orderId) {
    SQLite::Statement query(db_, "select 1 from RedeemedReceipt where OrderId = ?");
    query.bind(1, orderId);
    return query.executeStep();
}

// Inserting an order that is already there throws, which leaves the caller's transaction to be
// rolled back.
void RedeemedReceipts::Add(const std::string& orderId, const rt::Guid& player, const std::string& productId,
                           std::int64_t nowTicks) {
    SQLite::Statement insert(
        db_, "insert into RedeemedReceipt (OrderId, PlayerId, ProductId, Redeemed) values (?, ?, ?, ?)");
    insert.bind(1, orderId);
    ProfileStore::BindPlayerId(insert, 2, player);
    insert.bind(3, productId);
    insert.bind(4, static_cast<std::int64_t>(nowTicks));
    insert.exec();
}

StoreReceipts::StoreReceipts(const link::PeerVerifyKey* key, std::string package, RedeemedReceipts* redeemed,
                             const rt::Guid& player, std::int64_t nowTicks)
    : key_(key), package_(std::move(package)), redeemed_(redeemed), player_(player), nowTicks_(nowTicks) {}

// Fills `order` only after the signature has verified. A later refusal can leave it partly filled,
// so it counts only when the returned text is empty.
std::string StoreReceipts::Mismatch(const GrantCommand& command, shared::SharedLogicCore& engine,
                                    Order& order) {
    const auto* purchase = dynamic_cast<const S::IAPShopModule_PurchaseIAP*>(command.read.record.get());
    const auto& receipt = purchase ? purchase->receipt : nullptr;
    if (!receipt || !receipt->Payload || receipt->Payload->empty()) return "store receipt";
    const std::string claimed = Nameable(receipt->TransactionID.ValueOr(std::string()));
    // Up to the signature check the refusal can name only the transaction the client claims, and
    // only if it is plain enough to print.
    std::string what = "store receipt" + (claimed.empty() ? std::string() : " of transaction " + claimed);
    const auto refused = [&what](const std::string& why) { return what + " (" + why + ")"; };
    if (!key_) return refused("the back-end has no store key");
    // The size is limited before parsing, so an oversized text never reaches the parser.
    if (receipt->Payload->size() > kMaxReceiptBytes) return refused("unreadable");
    nlohmann::json payload, signed_order;
    try {
        payload = platform::ParseUntrustedJson(*receipt->Payload);
    } catch (const std::exception&) {
        return refused("unreadable");
    }
    const std::string json = TextMember(payload, "json");
    const auto signature = rt::Base64Decode(TextMember(payload, "signature"));
    if (json.empty() || !signature) return refused("unreadable");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
    // The signature covers the order's text byte for byte, so it is checked on the string as
    // received, before that string is parsed; JSON written out again could differ in spacing or
    // member order.
    if (!key_->Verify(std::span<const std::uint8_t>(bytes, json.size()), *signature))
        return refused("its signature does not verify");
    try {
        signed_order = platform::ParseUntrustedJson(json);
    } catch (const std::exception&) {
        return refused("unreadable");
    }
    order.packId = purchase->id.ValueOr(std::string());
    order.orderId = TextMember(signed_order, "orderId");
    order.productId = TextMember(signed_order, "productId");
    const std::string package = TextMember(signed_order, "packageName");
    if (order.orderId.empty() || order.productId.empty()) return refused("unreadable");
    // From here on the order is the store's word.
    what = "store receipt of transaction " + (Nameable(order.orderId).empty() ? "?" : order.orderId);
    // The record's transaction id is outside the signed text, so it has to agree with the signed
    // order id.
    if (receipt->TransactionID.ValueOr(std::string()) != order.orderId)
        return refused("its transaction is not its order's");
    if (package != package_) return refused("of another app");
    const std::string pack = purchase->id.ValueOr(std::string());
    std::string sold;
    const auto& defs = engine.Module<shared::ItemsModule>().ItemDefinitionDatas;
    // A pack without an id, a definition or a store product leaves `sold` empty and is refused
    // below.
    if (const auto* records = purchase->id ? defs.TryGetValue(pack) : nullptr; records && *records)
        if (auto iap = (*records)->Get<shared::ItemIapDef>()) sold = iap->IapId.ValueOr(std::string());
    std::string product = order.productId;
    // One leading prefix is removed from a copy: "test_gems" is compared as "gems", while the
    // order keeps "test_gems" for the table.
    if (product.rfind(kPriceTestPrefix, 0) == 0) product.erase(0, kPriceTestPrefix.size());
    if (sold.empty()) return refused("pack " + Nameable(pack) + " is sold by no store product");
    if (product != sold)
        return refused("of product " + (Nameable(product).empty() ? "?" : product) + ", not " + sold);
    // The table learns of this batch's orders only at Commit, so those already taken must be
    // searched as well.
    const bool inBatch = std::any_of(taken_.begin(), taken_.end(),
                                     [&](const Order& taken) { return taken.orderId == order.orderId; });
    if (inBatch || (redeemed_ && redeemed_->Redeemed(order.orderId))) return refused("redeemed already");
    if (!redeemed_) return refused("the back-end keeps no redeemed receipts");
    return {};
}

Backing StoreReceipts::Back(const GrantCommand& command, shared::SharedLogicCore& engine) {
    Order order;
    std::string mismatch = Mismatch(command, engine, order);
    if (!mismatch.empty()) return Backing::No(std::move(mismatch));
    // Held apart from taken_ until the command has run, since being backed alone does not use up
    // the receipt.
    backing_ = std::move(order);
    return Backing::Yes();
}

void StoreReceipts::Ran(const GrantCommand&, shared::SharedLogicCore&) {
    taken_.push_back(std::move(backing_));
    backing_ = {};
}

bool StoreReceipts::ClaimPaidPack(const std::string& packId) {
    // Each call claims at most one order, so two receipts for the same pack back two buys and a
    // third finds none. The assignment both marks the order and returns true.
    for (Order& order : taken_)
        if (!order.claimed && order.packId == packId) return order.claimed = true;
    return false;
}

void StoreReceipts::Commit() {
    for (const Order& order : taken_) redeemed_->Add(order.orderId, player_, order.productId, nowTicks_);
}

}  // namespace fox::peers
