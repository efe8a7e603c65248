/*
 * Subscribes one handler to each listed rules signal except the test signal, and passes whatever
 * fires to the rules' signal processor.
 */
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"

#include <stdexcept>

#include "backend/commands/SharedLogicCommand.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"

namespace fox::menu {

void SharedLogicSignalRouterContextService::Load() {
    if (!_SignalBus)
        throw std::logic_error("SharedLogicSignalRouterContextService loaded without a signal bus");
    for (const shared::SharedLogicSignalClass& signal : shared::SharedLogicSignals::All()) {
        const rt::Type& type = *signal.Class.Type;
        if (&type == &rt::TypeOf<shared::SharedLogicTestSignal>()) continue;
        // The signal's class is known only at run time here, hence the dynamic subscription. The
        // handler captures nothing because RouteSignal is static.
        _SignalBus->SubscribeDynamic([](const core::ObjectPtr& fired) { RouteSignal(fired); }, type, this);
    }
}

// The bus delivers a plain object pointer, so the cast recovers the interface ProcessSignal takes.
void SharedLogicSignalRouterContextService::RouteSignal(const core::ObjectPtr& signal) {
    backend::SharedLogicCommand::SignalsRouterModule::ProcessSignal(
        std::dynamic_pointer_cast<shared::ISharedLogicSignal>(signal));
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::SharedLogicSignalRouterContextService)
