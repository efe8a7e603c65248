/*
 * Declares a service that listens to the request queue between LoadService and UnloadService and
 * has no other state than its subscriptions.
 */
#pragma once

#include <memory>

#include "backend/requests/RequestQueue.h"
#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::backend {

// Writes the request queue's connection problems and failed replies to the engine console.
class BackendLoggerService : public rt::Object,
                             public core::ILoadableService,
                             public core::IUnloadableService {
    FOX_CLASS(BackendLoggerService, "Common.Core.Features.BackendLogging.BackendLoggerService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(BackendLoggerService, FOX_DEPENDENCY(_RequestQueue))

public:
    void LoadService() override;
    void UnloadService() override;

private:
    // Filled by injection; when it is null, LoadService subscribes to nothing.
    std::shared_ptr<RequestQueue> _RequestQueue;
    // Owns the subscriptions, and resetting it ends them.
    rt::ScopedSubscriptions _links;
};

}  // namespace fox::backend
