#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/records/SignalsRouterModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::shared {

// The door through which the client's rules signals enter the rules: each arrives as a command and is
// fired on the rules' own bus by its run-time type, where the modules subscribed when they were
// injected. So every signal-driven change is an ordinary numbered command that the back-end replays.
class SignalsRouterModule : public SharedLogicModule<SignalsRouterModuleState>, public core::IDependent {
    FOX_CLASS(SignalsRouterModule, "CorvidLib.SharedLogic.Modules.SignalsRouterModule",
              SharedLogicModule<SignalsRouterModuleState>, core::IDependent)
    FOX_DEPENDENCIES(SignalsRouterModule, FOX_DEPENDENCY(_SignalBus))
public:
    ~SignalsRouterModule() override;

    // The command. A null signal is reported by the bus ("Signal is null!") and fires nothing.
    void ProcessSignal(const std::shared_ptr<ISharedLogicSignal>& signal);

    void OnInjected() override;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
