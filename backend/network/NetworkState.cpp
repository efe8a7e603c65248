/*
 * Tracks whether the back-end is reachable and raises events when that changes. Request queue
 * results and a periodic platform check lead to ConnectionLost or ConnectionRestored, which share
 * `_requestQueueOK` and act only when it flips. OfflineMode combines that flag with the cached
 * platform reachability and the local-state setting.
 */
#include "backend/network/NetworkState.h"

#include "backend/requests/RequestQueue.h"
#include "core/di/ContainerExtensions.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"

namespace fox::backend {

void NetworkState::Register(core::Container& container) {
    core::ContainerExtensions::RegisterUnitySingleton<NetworkState>(container, {}, true);
}

NetworkState::~NetworkState() = default;

void NetworkState::Start() {
    core::ContainerHolder::Container()->BuildUp(*this);
    if (_requestQueue) {
        // A warning counts as a loss just as a problem does.
        auto lost = [this](const std::shared_ptr<S::Response>&, const std::exception&) { ConnectionLost(); };
        _links += _requestQueue->OnConnectionProblem.Subscribe(lost);
        _links += _requestQueue->OnConnectionWarning.Subscribe(lost);
        _links += _requestQueue->OnComplete.Subscribe(
            [this](const std::shared_ptr<S::Response>&, const std::shared_ptr<S::DataCollection>&) {
                ConnectionRestored();
            });
    }
    isEditor = engine::Application::Current().isEditor();
}

void NetworkState::OnDestroy() {
    _links.Reset();
}

engine::NetworkReachability NetworkState::GetNetworkReachability() {
    return engine::Application::Current().internetReachability();
}

engine::NetworkReachability NetworkState::NetworkReachability() {
    if (_NetworkReachabilityOutdated) {
        _NetworkReachability = GetNetworkReachability();
        _NetworkReachabilityOutdated = false;
    }
    return _NetworkReachability;
}

bool NetworkState::OfflineMode() {
    if (_config && _config->UseLocalState) return true;
    return NetworkReachability() == engine::NetworkReachability::NotReachable || !_requestQueueOK;
}

void NetworkState::Update() {
    _currTime += engine::Time::deltaTime();
    // With frames of 0.5 seconds and a wait of 2, the check runs on every fourth frame.
    if (_currTime >= _waitTime) {
        if (_requestQueueOK && NetworkReachability() == engine::NetworkReachability::NotReachable)
            ConnectionLost();
        _currTime = 0.0f;
    }
}

void NetworkState::LateUpdate() {
    // Runs after the frame's Update calls, so the next query reads the platform again.
    _NetworkReachabilityOutdated = true;
}

void NetworkState::ConnectionLost() {
    // The flag starts false, so a failure before the first completed request raises no OnOffline.
    if (!_requestQueueOK) return;
    if (isEditor) core::ConsoleLog::Log("OnConnectionProblem");
    _requestQueueOK = false;
    OnOffline.Invoke();
}

void NetworkState::ConnectionRestored() {
    // The first completed request also passes here and raises the event. The flag is set before
    // that, so handlers already see the new state.
    if (_requestQueueOK) return;
    if (isEditor) core::ConsoleLog::Log("OnConnectionRestored");
    _requestQueueOK = true;
    OnTimeToReplaceStateOnServer.Invoke();
}

void NetworkState::OnApplicationPause(bool paused) {
    if (paused) return;
    // With `UseLocalState` on, OfflineMode is true and a resume asks for no save.
    if (!OfflineMode() && _requestQueue) OnTimeToSaveStateOnServer.Invoke();
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::NetworkState)
