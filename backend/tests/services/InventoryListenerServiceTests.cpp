/*
 * Checks that currency changes made by the shared rules are relayed as DropCurrencyLocalSignal on
 * the signal bus. Change sends an item change into the sample game, Deliver runs what the rules
 * have scheduled, and the fixture's own subscription collects the resulting signals in drops. The
 * service under test is loaded by each test itself, after the fixture has filled the container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/services/DropCurrencyLocalSignal.h"
#include "backend/services/InventoryListenerService.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::backend::testing {
namespace {

// The relay over the sample game's rules; deliveries are made by hand, as the command processor's
// sync step makes them.
class InventoryListenerServiceTest : public core::testing::CoreEngineTest {
protected:
    InventoryListenerServiceTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance(context);
        // This pointer refers to the engine inside the game but shares ownership of the whole
        // game, so the rules cannot outlive the object that holds them.
        container().RegisterInstance<shared::ISharedLogic>(
            std::shared_ptr<shared::ISharedLogic>(game, &game->engine));
        links_ += bus->SubscribeScoped<DropCurrencyLocalSignal>(
            [this](const DropCurrencyLocalSignal& s) { drops.push_back(s); }, this);
        // What the new profile's default inventory scheduled is not this test's.
        game->engine.OnExecuteScheduled().Invoke();
    }
    // The service is unloaded while the bus and the game still exist. A test may already have
    // unloaded it, so a second unload must do no harm.
    ~InventoryListenerServiceTest() override { context->UnloadService(); }
    void Change(const char* id, std::int32_t amount) {
        game->Send(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string(id), amount));
    }
    void Deliver() { game->engine.OnExecuteScheduled().Invoke(); }

    std::shared_ptr<shared::test::InventoryTestGame> game =
        std::make_shared<shared::test::InventoryTestGame>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context = std::make_shared<core::CoreContext>();
    std::vector<DropCurrencyLocalSignal> drops;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

// Changes are not merged: +100 and -50 of one currency give two signals, each with its own signed
// amount, and the balance of 1550 reflects both on top of 1500. Experience counts as a currency
// here, the grenade does not.
TEST_F(InventoryListenerServiceTest, EveryCurrencyChangeOfADeliveryBecomesOneSignalInOrder) {
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<InventoryListenerService>(container());
    Change("CURRENCY_SOFT", 100);
    Change("CURRENCY_SOFT", -50);
    Change("EXPERIENCE", 30);
    Change("GRENADE_FRAG", 1);  // no currency: no signal
    EXPECT_TRUE(drops.empty()) << "nothing before the delivery";
    Deliver();
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(drops[0].Id, "CURRENCY_SOFT");
    EXPECT_EQ(drops[0].Amount, 100);
    EXPECT_TRUE(drops[0].IsAdd());
    EXPECT_EQ(drops[1].Amount, -50);
    EXPECT_FALSE(drops[1].IsAdd());
    EXPECT_EQ(drops[2].Id, "EXPERIENCE");
    EXPECT_EQ(drops[2].Amount, 30);
    EXPECT_EQ(game->Balance("CURRENCY_SOFT"), 1550);
}

TEST_F(InventoryListenerServiceTest, AfterTheUnloadNothingIsRelayed) {
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<InventoryListenerService>(container());
    context->UnloadService();
    // The change and its delivery still take place, so the empty list shows that the relay itself
    // has gone quiet.
    Change("CURRENCY_HARD", -5);
    Deliver();
    EXPECT_TRUE(drops.empty());
}

// The container is set to ignore resolve errors, yet loading must still throw when the rules are
// absent.
TEST_F(InventoryListenerServiceTest, LoadingWithoutTheRulesIsAnError) {
    container().Unregister<shared::ISharedLogic>();
    EXPECT_THROW(core::ServiceInitializationExtensions::RegisterAndLoadNewService<InventoryListenerService>(
                     container()),
                 std::logic_error);
}

}  // namespace
}  // namespace fox::backend::testing
