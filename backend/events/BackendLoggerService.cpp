#include "backend/events/BackendLoggerService.h"

#include "backend/requests/RequestQueue.h"
#include "core/logging/ConsoleLog.h"

namespace fox::backend::Events {

void BackendLoggerService::LoadService() {
    if (!_RequestQueue) return;
    auto log = [](const std::shared_ptr<S::Response>&, const std::exception& e) {
        core::ConsoleLog::LogError(e.what());
    };
    _onProblem = _RequestQueue->OnConnectionProblem.Add(log);
    _onFailed = _RequestQueue->OnFailed().Add(log);
}

void BackendLoggerService::UnloadService() {
    if (!_RequestQueue) return;
    _RequestQueue->OnConnectionProblem.Remove(_onProblem);
    _RequestQueue->OnFailed().Remove(_onFailed);
    _onProblem = _onFailed = {};
}

}  // namespace fox::backend::Events
