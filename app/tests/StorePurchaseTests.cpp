#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "menu/purchases/IAPShopService.h"
#include "menu/purchases/PurchaseSignals.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/Charges.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "platform/store/ScriptedStore.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"

// A pack bought in the store stand-in as the in-app shop service buys it, granted by the client's
// rules at once and by the back-end peer for the store's receipt; a purchase the store restores after
// the client restarted is granted once.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace store_purchase_tests {

namespace fs = std::filesystem;
using platform::store::ScriptedStore;

// The hard currency a stored profile holds, read with the back-end's rules.
std::int64_t HardOf(peers::BackendPeer& backend, const rt::Bytes& profile) {
    auto state = shared::Serializer::Deserialize<S::UserProfile>(profile);
    shared::SharedLogicCore engine(state, backend.profiles().Definitions().Rules());
    const auto inventory = engine.Module<shared::InventoryModule>().Inventory();
    return inventory ? peers::ChargeEvidence::CountOf(*inventory, "CURRENCY_HARD").value_or(0) : 0;
}

std::shared_ptr<shared::ISharedLogic> Rules() {
    return core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
}

std::int64_t ClientHard() {
    auto rules = Rules();
    const auto inventory = rules ? rules->GetModule<shared::InventoryModule>()->Inventory() : nullptr;
    return inventory ? peers::ChargeEvidence::CountOf(*inventory, "CURRENCY_HARD").value_or(0) : -1;
}

bool ToMenu(SteppedGame& run) {
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    return run.game().InMenu();
}

TEST(StorePurchase, APackBoughtInTheStoreIsGrantedOnBothSidesAndARestoredOneOnce) {
    testing::TempFolder folder;
    SteppedGame::Options options = testing::MenuRunOptions(folder.path());
    SteppedGame run(options);
    ASSERT_TRUE(ToMenu(run));
    ASSERT_TRUE(run.peers().store());
    ScriptedStore& store = *run.peers().store();
    EXPECT_TRUE(run.log().Contains("IAP: Initialized"));

    auto shop = core::ContainerHolder::Container()->Resolve<menu::purchases::IAPShopService>();
    auto bus = core::ContainerHolder::Container()->Resolve<core::SignalBus>();
    ASSERT_TRUE(shop && bus);
    const std::int64_t before = ClientHard();
    std::vector<std::string> order;
    bus->Subscribe<menu::purchases::PendingPurchaseSignal>(
        [&](const menu::purchases::PendingPurchaseSignal& s) {
            // The experiment group buys the price-test twin.
            const std::string& id = s.PurchaseInfo.ProductId;
            order.push_back(id == "foxglove.gems.small" || id == "test_foxglove.gems.small"
                                ? "pending pack"
                                : "pending " + id);
            EXPECT_EQ(ClientHard(), before + 100) << "the command comes first";
        },
        &order);
    shop->Purchase("foxglove.gems.small", "PACK_HARD_SMALL",
                   [&](bool paid) { order.push_back(paid ? "paid" : "failed"); });
    EXPECT_EQ(order, (std::vector<std::string>{"pending pack", "paid"}));
    EXPECT_EQ(ClientHard(), before + 100);
    EXPECT_TRUE(store.Unfinished().empty());
    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA"));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    peers::BackendPeer& backend = *run.peers().backend();
    const rt::Guid player = Rules()->PlayerId();
    EXPECT_EQ(HardOf(backend, backend.profiles().Store().Find(player)->Profile), before + 100);
    EXPECT_EQ(backend.profiles().Store().Find(player)->Profile, Rules()->SerializedState());
    // Neither the receipt nor its signature reaches the log.
    for (const std::string& line : run.log().Lines()) {
        EXPECT_EQ(line.find("signature"), std::string::npos) << line;
        EXPECT_EQ(line.find("Payload\":\"{"), std::string::npos) << line;
    }

    // The store is paid while the client is away: the purchase comes with the next start, once.
    store.answer = ScriptedStore::Answer::Waits;
    shop->Purchase("foxglove.gems.small", "PACK_HARD_SMALL", [](bool) {});
    ASSERT_TRUE(run.SendPendingCommands(20));
    run.Restart(0);
    ASSERT_TRUE(store.AnswerPurchase(ScriptedStore::Answer::Paid));
    ASSERT_EQ(store.Unfinished().size(), 1u);
    run.StopPlaying(0);
    ASSERT_TRUE(ToMenu(run));
    EXPECT_TRUE(store.Unfinished().empty());
    EXPECT_EQ(ClientHard(), before + 200);
    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA"));
    EXPECT_EQ(HardOf(backend, backend.profiles().Store().Find(player)->Profile), before + 200);

    // And not again at the start after.
    run.Restart(0);
    run.StopPlaying(0);
    ASSERT_TRUE(ToMenu(run));
    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_EQ(ClientHard(), before + 200);
    EXPECT_EQ(HardOf(backend, backend.profiles().Store().Find(player)->Profile), before + 200);
}

}  // namespace store_purchase_tests
}  // namespace fox::app
