/*
 * Buys packs from a BackendPeer and compares the balance in the client's engine with the stored
 * one. PurchaseSession runs each purchase in the client's engine first, so the goods appear there
 * at once, then sends it as a batch; the peer accepts it or gives its reason in the debug text.
 * Receipts are signed with generated keys, and a peer accepts those of the key whose public half
 * it was given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/Charges.h"
#include "peers/backend/ProfileStore.h"
#include "peers/link/PeerSigningKey.h"
#include "peers/tests/backend/PlainClient.h"
#include "peers/tests/backend/StoreReceiptSupport.h"
#include "platform/store/ScriptedStore.h"
#include "runtime/DateTime.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"

// The back-end peer grants a pack bought for real money only for the store's genuine receipt of the
// pack's product, once.
namespace fox::peers {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace store_receipt_tests {

using platform::store::PurchaseEvent;
using platform::store::ScriptedStore;
using testing::PlainClient;
using testing::ReceiptOf;
using testing::RecordOf;

const std::filesystem::path kDefinitions = std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions";

// A player whose client runs the purchase commands it is given and sends each in a batch of its
// own; after a refusal it takes the back-end's profile, as the client does.
class PurchaseSession {
public:
    // Without a store key the peer still starts, but it refuses purchases. The peer must be
    // running before the login, whose data becomes the engine's first profile.
    explicit PurchaseSession(std::optional<link::PeerVerifyKey> storeKey) {
        shared::DefinitionsLoader::LoadFolder(*defs_, kDefinitions);
        BackendPeer::Options options;
        options.definitionsDir = kDefinitions;
        // Developer mode is left at its default; the refusal of a purchase without a receipt shows
        // that it is off.
        options.storeKey = std::move(storeKey);
        peer_ = std::make_unique<BackendPeer>(options);
        peer_->Start();
        client_ = std::make_unique<PlainClient>(peer_->port());
        engine_ = EngineOf(*client_->Login().data);
    }

    // The batch's answer code and debug text.
    std::pair<S::ResponseCode, std::string> Buy(const std::string& pack,
                                                std::shared_ptr<shared::StorePurchaseReceipt> receipt) {
        auto record = std::make_shared<S::IAPShopModule_PurchaseIAP>();
        record->id = pack;
        // May be null: the client's engine runs the purchase all the same, and it is the peer that
        // refuses it.
        record->receipt = std::move(receipt);
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = shared::CommandCode::Of<S::IAPShopModule_PurchaseIAP>();
        envelope->CommandData = shared::Serializer::Serialize(record);
        auto command = std::make_shared<shared::Command>();
        // One past the engine's last serial. A refused purchase leaves no gap, because the engine
        // is then rebuilt from the stored profile.
        command->SerialNumber = engine_->CommandSerialNumber() + 1;
        command->Timestamp = rt::DateTime::UtcNow().Ticks();
        command->SerializedCommandData = shared::Serializer::Serialize(envelope);
        // An exception is not caught here, so a purchase the client's own engine rejects fails the
        // test and is not quietly dropped.
        engine_->Process(*command);
        engine_->OnExecuteScheduled().Invoke();

        auto batch = std::make_shared<shared::CommandBatch>();
        // A single command per batch ties the answer to this one purchase.
        batch->commandsList->push_back(command);
        // Taken once the purchase has run, so it describes the result the peer must reach in its
        // replay.
        batch->controlHash = engine_->GetStateControlHash();
        batch->SharedLogicCrc = peer_->options().sharedLogicCrc;
        batch->DefinitionsVersion = static_cast<std::uint32_t>(peer_->options().definitionsVersion);
        auto header = std::make_shared<S::Request>();
        header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
        header->ProcessCommandsBatchRequest->hashCode = batch->controlHash;
        header->ProcessCommandsBatchRequest->CommandCount = 1;
        auto reply = client_->Post("ProcessCommandsBatchRequest", header,
                                   shared::Serializer::Serialize(batch), engine_->SerializedState());
        // Without this the client would keep goods the peer never stored, and the next batch's
        // hash would be built on them.
        if (reply.response->ResponseCode != S::ResponseCode::OK) engine_ = EngineOf(Stored());
        return {reply.response->ResponseCode, reply.response->DebugInfo.ValueOr("")};
    }

    // Reads the peer's store directly, without a request. The result of Find is dereferenced, so
    // the player must have a profile there, as it does after the login.
    rt::Bytes Stored() {
        // A local copy, so the bytes stay alive while the span points at them.
        const rt::Bytes id = *client_->playerId;
        const auto player = rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(id.data(), 16));
        return peer_->profiles().Store().Find(player)->Profile;
    }
    // A missing count is taken as 0, so differences from an earlier balance also work for a player
    // who holds none.
    static std::int64_t HardOf(shared::SharedLogicCore& engine) {
        return ChargeEvidence::CountOf(*engine.Module<shared::InventoryModule>().Inventory(), "CURRENCY_HARD")
            .value_or(0);
    }
    std::int64_t ClientHard() { return HardOf(*engine_); }
    // Builds a temporary engine from the stored bytes, so the result does not depend on what the
    // client's engine believes.
    std::int64_t StoredHard() { return HardOf(*EngineOf(Stored())); }
    shared::SharedLogicCore& Engine() { return *engine_; }

private:
    // Each engine deserializes its own profile, while all of them share the definitions in defs_.
    std::unique_ptr<shared::SharedLogicCore> EngineOf(const rt::Bytes& profile) {
        return std::make_unique<shared::SharedLogicCore>(
            shared::Serializer::Deserialize<S::UserProfile>(profile), defs_);
    }

    std::shared_ptr<shared::Definitions> defs_ = std::make_shared<shared::Definitions>();
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<PlainClient> client_;
    std::unique_ptr<shared::SharedLogicCore> engine_;
};

// The balance tells the story: the genuine receipt adds 100, four refusals add nothing, and the
// twin product's receipt adds 100 more, which ends at before + 200.
TEST(StoreReceipt, APackIsGrantedForItsGenuineReceiptOnceAndForNoOtherReceipt) {
    const auto storeKey = link::PeerSigningKey::Generate();
    PurchaseSession session(storeKey.Public());
    const std::int64_t before = session.StoredHard();
    const std::string genuine = ReceiptOf(storeKey, "foxglove.gems.small");
    auto accepted = session.Buy("PACK_HARD_SMALL", RecordOf(genuine));
    ASSERT_EQ(accepted.first, S::ResponseCode::OK) << accepted.second;
    EXPECT_EQ(session.ClientHard(), before + 100);
    EXPECT_EQ(session.StoredHard(), before + 100);
    // Goes further than the balance: the peer's replay must give the same serialized profile as
    // the client's engine.
    EXPECT_EQ(session.Stored(), session.Engine().SerializedState());

    // A receipt whose signature is another key's: the order a forger would make.
    const auto forger = link::PeerSigningKey::Generate();
    // Made the same way and for the right product, so the signature is what has to give it away.
    const auto forged = RecordOf(ReceiptOf(forger, "foxglove.gems.small"));
    // The why text must occur in the reply, so a case that is refused for another case's reason
    // fails.
    const struct {
        const char* name;
        std::shared_ptr<shared::StorePurchaseReceipt> receipt;
        const char* why;
    } refused[] = {
        {"the same receipt again", RecordOf(genuine), "redeemed already"},
        {"a forged signature", forged, "its signature does not verify"},
        {"a receipt of another product", RecordOf(ReceiptOf(storeKey, "foxglove.gems.large")),
         "of product foxglove.gems.large, not foxglove.gems.small"},
        {"no receipt", nullptr, "no store receipt nor developer mode"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const auto [code, text] = session.Buy("PACK_HARD_SMALL", c.receipt);
        EXPECT_EQ(code, S::ResponseCode::WRONG_REQUEST_DATA);
        // Matched up to the opening of the serial, so the check does not depend on the number.
        EXPECT_NE(text.find("grant IAPShopModule_PurchaseIAP (serial "), std::string::npos) << text;
        EXPECT_NE(text.find(c.why), std::string::npos) << text;
        // The reply names the transaction so that the purchase can be traced, but must not repeat
        // the payload. Without a receipt there is neither to look for.
        if (c.receipt) {
            EXPECT_NE(text.find("store receipt of transaction " + *c.receipt->TransactionID),
                      std::string::npos)
                << text;
            EXPECT_EQ(text.find(*c.receipt->Payload), std::string::npos)
                << "the receipt stays out of the reply";
        }
        EXPECT_EQ(session.StoredHard(), before + 100) << "the stored profile holds none of its goods";
        // The purchase had already run in the client's engine; the balance is back because Buy
        // rebuilt that engine from the stored profile.
        EXPECT_EQ(session.ClientHard(), before + 100);
    }

    // The price-test twin of the pack's product is the pack's product.
    auto twin = session.Buy("PACK_HARD_SMALL", RecordOf(ReceiptOf(storeKey, "test_foxglove.gems.small")));
    // This is a new receipt, so the redeemed one does not stand in its way, and the refusals
    // before it have not blocked the player from buying again.
    EXPECT_EQ(twin.first, S::ResponseCode::OK) << twin.second;
    EXPECT_EQ(session.StoredHard(), before + 200);
}

// The receipt is properly signed and for the right product, so the missing key alone decides. A
// peer that cannot check a receipt refuses it and does not let it through unchecked.
TEST(StoreReceipt, ABackEndWithoutTheStoreKeyGrantsNoPack) {
    const auto storeKey = link::PeerSigningKey::Generate();
    PurchaseSession session(std::nullopt);
    const std::int64_t before = session.StoredHard();
    const auto [code, text] =
        session.Buy("PACK_HARD_SMALL", RecordOf(ReceiptOf(storeKey, "foxglove.gems.small")));
    EXPECT_EQ(code, S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_NE(text.find("the back-end has no store key"), std::string::npos) << text;
    EXPECT_EQ(session.StoredHard(), before);
}

}  // namespace store_receipt_tests
}  // namespace fox::peers
