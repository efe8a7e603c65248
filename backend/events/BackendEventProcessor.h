/*
 * Declares the event processor that reports through signals instead of opening the base class's
 * message boxes. The base class decides when a hook is called; the overrides here either feed the
 * connection window state or do nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "backend/events/RequestQueueEventProcessor.h"
#include "core/signals/SignalBus.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"

namespace fox::backend {

// The game's event processor: a connection problem becomes the no-internet notification once it has
// lasted 5 seconds, an outdated client the update notification; the other dialogs are silenced.
class BackendEventProcessor : public RequestQueueEventProcessor {
    FOX_CLASS(BackendEventProcessor, "Common.Core.Features.BackendLogging.BackendEventProcessor",
              RequestQueueEventProcessor)
    FOX_DEPENDENCIES(BackendEventProcessor, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_RequestQueue),
                     FOX_DEPENDENCY(_Localization))

public:
    static constexpr float _ConnectionProblemInterval = 5.0f;
    static constexpr const char* IosAppUrl = "https://apps.apple.com/app/id0000000000";
    static constexpr const char* AndroidAppUrl =
        "https://play.google.com/store/apps/details?id=com.foxglove.client";

    // Static, so the store address can be had without a processor; the virtual method below gives
    // the same address to base class code.
    static std::string PlatformMarketURI();
    std::string PlatformMarketUri() override { return PlatformMarketURI(); }

    bool AllowDisconnectWindow() const { return _AllowDisconnectWindow; }
    void AllowDisconnectWindow(bool value);
    bool ConnectionProblemWindowOpened() const { return _ConnectionProblemWindowOpened; }

    void ShowConnectionProblem() override;
    void CloseConnectionProblemMessage() override;
    void ShowOldVersionAndroid() override;
    // An empty hook drops the dialog only: for a failed reply the base class has already logged it
    // and frozen the queue.
    void ShowWrongSessionMessagebox(const std::string&) override {}
    void HashCheckMismatch(const std::string&) override {}
    void ShowDefenitionsUpdatedMessage() override {}
    void ShowMaintenanceMessagebox() override {}
    void ShowNoResponse(const std::exception&) override {}
    void ShowOldVersionIos() override {}
    // The base version enters the fatal state inside this method, so this override leaves out the
    // freeze as well as the dialog.
    void OnSharedLogicException(const std::string&) override {}

protected:
    void Start() override;

private:
    engine::Coroutine GracePeriod();
    void Reevaluate();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<RequestQueue> _RequestQueue;
    std::shared_ptr<core::ILocalization> _Localization;
    // True from the NoInternetSignal until the matching CloseNotificationSignal, so neither is
    // fired twice in a row.
    bool _ConnectionProblemWindowOpened = false;
    engine::CoroutineHandle _DelayConnectionError;
    bool _AllowDisconnectWindow = true;
    // Set when a grace period runs to its end, not at the first problem.
    bool _ConnectionLost = false;
};

}  // namespace fox::backend
