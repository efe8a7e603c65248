/*
 * Forwards each incoming rules signal to the injected bus and answers a test signal with a log
 * line; without a bus, signals are dropped silently.
 */
#include "shared-logic/modules/router/SignalsRouterModule.h"

#include "core/di/ObjectPtr.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"

namespace fox::shared {

SignalsRouterModule::~SignalsRouterModule() = default;

void SignalsRouterModule::OnInjected() {
    // The signals' table also registers them for reading commands in text mode.
    SharedLogicSignals::All();
    // Only the subscription needs the bus; the signals' table above is asked for either way.
    if (!_SignalBus) return;
    // Keeps a repeated injection from logging the test signal twice.
    _links.Reset();
    _links += _SignalBus->SubscribeScoped<SharedLogicTestSignal>(
        [this](const std::shared_ptr<SharedLogicTestSignal>&) { Log("All works!"); }, this);
}

void SignalsRouterModule::ProcessSignal(const std::shared_ptr<ISharedLogicSignal>& signal) {
    if (!_SignalBus) return;
    _SignalBus->FireDynamicSignal(signal ? core::ToObject(signal) : core::ObjectPtr());
}

template const rt::Type& calls::ModuleClass<SignalsRouterModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::SignalsRouterModule)
