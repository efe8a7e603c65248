/*
 * Turns connection and version events of the request queue into notification signals. A connection
 * problem starts a grace period, and its end marks the connection as lost. Reevaluate combines
 * that mark with the permission to show the window and fires a signal only when the outcome
 * changes.
 */
#include "backend/events/BackendEventProcessor.h"

#include "backend/events/CloseNotificationSignal.h"
#include "backend/events/NoInternetSignal.h"
#include "backend/events/UpdateClientSignal.h"
#include "backend/requests/RequestQueue.h"
#include "core/di/ContainerHolder.h"
#include "engine/app/Application.h"
#include "engine/coroutine/YieldInstructions.h"

namespace fox::backend {

std::string BackendEventProcessor::PlatformMarketURI() {
    return engine::Application::Current().platform() == engine::RuntimePlatform::IPhonePlayer ? IosAppUrl
                                                                                              : AndroidAppUrl;
}

void BackendEventProcessor::Start() {
    core::ContainerHolder::Container()->BuildUp(*this);
    RequestQueueEventProcessor::Start();
}

void BackendEventProcessor::AllowDisconnectWindow(bool value) {
    _AllowDisconnectWindow = value;
    Reevaluate();
}

void BackendEventProcessor::ShowConnectionProblem() {
    // A grace period still pending is not restarted; one that ended or was stopped may start anew,
    // so a later outage is shown as well.
    if (_DelayConnectionError.running()) return;
    // A problem at 0 s followed by a reply at 3 s fires nothing, because the reply stops the
    // coroutine. Without a reply the connection counts as lost at 5 s.
    _DelayConnectionError = StartCoroutine(GracePeriod());
}

engine::Coroutine BackendEventProcessor::GracePeriod() {
    co_await engine::WaitForSeconds(_ConnectionProblemInterval);
    _ConnectionLost = true;
    Reevaluate();
}

void BackendEventProcessor::CloseConnectionProblemMessage() {
    _ConnectionLost = false;
    // Without the stop, a grace period still pending would mark the connection as lost after it
    // had come back.
    if (_DelayConnectionError.running()) StopCoroutine(_DelayConnectionError);
    Reevaluate();
}

void BackendEventProcessor::ShowOldVersionAndroid() {
    if (_SignalBus) _SignalBus->FireSignal(UpdateClientSignal{PlatformMarketUri()});
}

// Must run after each change of either input. Withdrawing the permission during an outage closes
// the window, and granting it again reopens it at once, since _ConnectionLost is still set.
void BackendEventProcessor::Reevaluate() {
    if (_AllowDisconnectWindow && _ConnectionLost) {
        if (_ConnectionProblemWindowOpened) return;
        _ConnectionProblemWindowOpened = true;
        if (_SignalBus) _SignalBus->FireSignal(NoInternetSignal{});
    } else {
        if (!_ConnectionProblemWindowOpened) return;
        _ConnectionProblemWindowOpened = false;
        if (_SignalBus) _SignalBus->FireSignal(CloseNotificationSignal{});
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::BackendEventProcessor)
