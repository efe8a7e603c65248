/*
 * Subscribes one logging handler to both error events of the request queue.
 */
#include "backend/events/BackendLoggerService.h"

#include "backend/requests/RequestQueue.h"
#include "core/logging/ConsoleLog.h"

namespace fox::backend {

void BackendLoggerService::LoadService() {
    if (!_RequestQueue) return;
    auto log = [](const std::shared_ptr<S::Response>&, const std::exception& e) {
        core::ConsoleLog::LogError(e.what());
    };
    // Each subscription goes into _links; a second load without an unload would log each error
    // twice.
    _links += _RequestQueue->OnConnectionProblem.Subscribe(log);
    _links += _RequestQueue->OnFailed().Subscribe(log);
}

void BackendLoggerService::UnloadService() {
    _links.Reset();
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::BackendLoggerService)
