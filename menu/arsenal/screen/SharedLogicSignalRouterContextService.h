#pragma once

#include "core/contexts/CoreContextService.h"
#include "core/di/ObjectPtr.h"

namespace fox::menu {

// Turns every rules signal fired on the client's signal bus into one command of the rules
// (SignalsRouterModule.ProcessSignal), applied before the fire returns. Loaded with the back-end
// services, before any menu or battle service subscribes, so that those see a profile the rules have
// already changed. The rules' own test signal is not routed. Its subscriptions end with the core
// context.
class SharedLogicSignalRouterContextService : public core::CoreContextService {
    FOX_CLASS(SharedLogicSignalRouterContextService, "SharedLogicSignalRouterContextService",
              core::CoreContextService)
public:
    void Load() override;

private:
    static void RouteSignal(const core::ObjectPtr& signal);
};

}  // namespace fox::menu
