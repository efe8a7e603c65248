/*
 * Wires one container, bus and core context to a command processor running over a sample game, so
 * that a menu test can fire signals and look at what the rules did with them. Derived fixtures
 * load their services on top, fire on the bus, then read the game directly or unpack the
 * processor's buffer with RoutedSignals.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "core/contexts/CoreContext.h"
#include "core/di/EngineObjectPtr.h"
#include "core/signals/SignalBus.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::menu::testing {

// The client's bus and core context, and the command processor over the sample game's rules, all in
// the global container.
class MenuRulesTest : public backend::testing::CommandProcessorTest {
protected:
    MenuRulesTest() {
        container().IgnoreResolveErrors = true;
        // As the start-up's container task does: the global container gives itself.
        container_->RegisterCustom<core::Container>(
            [weak = std::weak_ptr<core::Container>(container_)] { return weak.lock(); });
        container().RegisterInstance(bus);
        container().RegisterInstance(context);
        // The aliasing pointer hands out the engine but shares ownership of the whole game, so the
        // engine stays valid for as long as the container holds it.
        container().RegisterInstance<shared::ISharedLogic>(
            std::shared_ptr<shared::ISharedLogic>(game, &game->engine));
        UseConfig(false, 100, 1000.0f);
        UseQueue();
        Start(false);
        container().RegisterInstance<backend::CommandProcessor>(core::ShareEngineObject(processor));
    }
    // Runs while the bus, the game and the context still exist, since members are destroyed after
    // this body.
    ~MenuRulesTest() override { context->UnloadService(); }

    // The signals of the commands the processor buffered.
    std::vector<std::shared_ptr<shared::ISharedLogicSignal>> RoutedSignals() const {
        std::vector<std::shared_ptr<shared::ISharedLogicSignal>> out;
        for (const auto& command : *processor->RAMBuffer().commandsList) {
            auto envelope =
                shared::Serializer::Deserialize<S::CommandContainer>(*command->SerializedCommandData);
            // A command of another kind fails the test here but does not stop the loop.
            EXPECT_EQ(envelope->CommandId,
                      backend::SharedLogicCommand::SignalsRouterModule::ProcessSignalCode);
            // The payload is packed twice: the envelope's CommandData is itself a serialized
            // record, which holds the signal.
            out.push_back(
                shared::Serializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(*envelope->CommandData)
                    ->signal);
        }
        return out;
    }

    std::shared_ptr<shared::test::InventoryTestGame> game =
        std::make_shared<shared::test::InventoryTestGame>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context = std::make_shared<core::CoreContext>();
};

}  // namespace fox::menu::testing
