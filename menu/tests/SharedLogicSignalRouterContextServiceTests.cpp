/*
 * Checks the path from a signal fired on the client's bus to a change in the rules: the router
 * turns it into a command, which the processor runs on the engine and keeps in its buffer. The
 * router tests load it, fire signals, then compare the game's balance or serial number with what
 * RoutedSignals unpacks. Developer signals and an unloaded context are the two cases where nothing
 * may arrive. The last test needs no fixture and looks for the router in the menu's start-up
 * entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/signals/SignalBus.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/startup/MenuStartupEntries.h"
#include "menu/tests/MenuRulesTest.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/CaseIsReadySharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::menu::testing {
namespace {

// The router on the client's bus, the command processor over the sample game's rules.
class SignalRouterTest : public MenuRulesTest {
protected:
    // Called by each test instead of a SetUp, so developer mode can be switched before the router
    // is loaded.
    std::shared_ptr<SharedLogicSignalRouterContextService> LoadRouter() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
    }
};

// Nothing on the client turned the signals fired on its bus into commands: they never reached the rules.
TEST_F(SignalRouterTest, ASignalFiredOnTheBusIsAppliedByTheRulesBeforeTheFireReturns) {
    LoadRouter();
    const std::int32_t before = game->Balance("CURRENCY_SOFT");
    bus->FireSignal(
        std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"), 40));
    // No frame is stepped in between, so the balance matches only if the fire itself applied the
    // change.
    EXPECT_EQ(game->Balance("CURRENCY_SOFT"), before + 40);
    const auto routed = RoutedSignals();
    ASSERT_EQ(routed.size(), 1u);
    // The cast shows that the concrete signal class survived serialization, not just its
    // interface.
    auto* change = dynamic_cast<shared::ChangeItemCountSharedLogicSignal*>(routed[0].get());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->Id, "CURRENCY_SOFT");
    EXPECT_EQ(change->Amount, 40);
}

TEST_F(SignalRouterTest, EverySignalButTheRulesTestSignalBecomesOneCommandInOrder) {
    LoadRouter();
    for (int i = 1; i <= 10; ++i)
        bus->FireSignal(std::make_shared<shared::AddExperienceSharedLogicSignal>(i));
    // No module handles it: still a command, which changes nothing.
    bus->FireSignal(std::make_shared<shared::CaseIsReadySharedLogicSignal>());
    bus->FireSignal(std::make_shared<shared::SharedLogicTestSignal>(std::string("x")));
    std::vector<std::int32_t> serials;
    for (const auto& command : *processor->RAMBuffer().commandsList) serials.push_back(command->SerialNumber);
    // Ten experience signals and the case signal give the serials 1 to 11; the rules test signal
    // was fired last and adds no twelfth.
    EXPECT_EQ(serials, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(game->engine.CommandSerialNumber(), 11);
    EXPECT_NE(dynamic_cast<shared::CaseIsReadySharedLogicSignal*>(RoutedSignals().back().get()), nullptr);

    // Every other signal class is routed.
    std::size_t routedTypes = 0;
    // Types are compared by the address of their descriptor, and each one that differs from the
    // rules test signal adds 1.
    for (const auto& signal : shared::SharedLogicSignals::All())
        routedTypes += &*signal.Class.Type != &rt::TypeOf<shared::SharedLogicTestSignal>();
    EXPECT_EQ(routedTypes, 37u);
}

TEST_F(SignalRouterTest, ADeveloperSignalStopsAtTheProcessorWhileDeveloperModeIsOff) {
    backend::DeveloperMode::SetEnabled(false);
    LoadRouter();
    bus->FireSignal(std::make_shared<shared::GiveAllSharedLogicSignal>());
    EXPECT_TRUE(RoutedSignals().empty());
    // A serial number of 0 shows that the engine ran no command, beyond the buffer being empty.
    EXPECT_EQ(game->engine.CommandSerialNumber(), 0);
}

TEST_F(SignalRouterTest, AfterTheCoreContextUnloadsNothingIsRouted) {
    LoadRouter();
    // The fixture's destructor unloads the context once more, so a second unload has to be
    // harmless.
    context->UnloadService();
    bus->FireSignal(
        std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"), 40));
    EXPECT_TRUE(RoutedSignals().empty());
}

TEST(SignalRouterEntry, TheMenuLayerBindsTheRoutersStartUpEntry) {
    bool bound = false;
    for (const auto& [name, factory] : startup::Entries())
        bound |= name == "SharedLogicSignalRouterContextService";
    EXPECT_TRUE(bound);
}

}  // namespace
}  // namespace fox::menu::testing
