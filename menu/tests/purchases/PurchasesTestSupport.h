/*
 * Sets up the container the purchase tests share and loads the A/B testing and purchase services
 * on request. Registrations that do not depend on the player happen in the constructor; the player
 * id and the services wait for Load, so a test can script the store in between.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/requests/RequestQueue.h"
#include "backend/services/ABTestSettings.h"
#include "backend/services/ABTestingService.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "menu/purchases/IAPService.h"
#include "menu/purchases/ICurrencyCodesProvider.h"
#include "platform/store/ScriptedStore.h"
#include "runtime/Guid.h"

namespace fox::menu::purchases::testing {

// Player ids of the price experiment's groups.
inline constexpr const char* kExperimentPlayer = "1234ab00-ffff-4fff-bfff-ffffffffffff";
// The default for Load, so a test that names no player is sold ordinary products.
inline constexpr const char* kControlPlayer = "00000001-0000-0000-0000-000000000000";

// The in-app purchase service over a scripted store, with the services the start-up gives it; the
// test scripts the store before Load.
class PurchasesTest : public core::testing::CoreEngineTest {
protected:
    PurchasesTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance(context);
        container().RegisterInstance(std::make_shared<backend::ABTestSettings>());
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        container().RegisterInstance<ICurrencyCodesProvider>(std::make_shared<CurrencyCodesProviderStub>());
        container().RegisterInstance<platform::store::IStorePurchasing>(store);
    }
    // Unloads while the bus, the context and the store still exist, since members are destroyed
    // only after this body.
    ~PurchasesTest() override { context->UnloadService(); }

    // The queue carries the player id and is registered before the A/B testing service loads,
    // which in turn comes before the purchase service that picks products by group. Calling it
    // again registers a new queue and new services over the same bus and, unless a test replaces
    // it, the same store.
    std::shared_ptr<IAPService> Load(const char* player = kControlPlayer) {
        auto queue = std::make_shared<backend::RequestQueue>();
        queue->PlayerId(rt::Guid::Parse(player));
        container().RegisterInstance(queue);
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<backend::ABTestingService>(
            container());
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<IAPService>(container());
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context = std::make_shared<core::CoreContext>();
    std::shared_ptr<platform::store::ScriptedStore> store =
        std::make_shared<platform::store::ScriptedStore>();
    core::UnityEventProvider* provider = nullptr;
};

}  // namespace fox::menu::purchases::testing
