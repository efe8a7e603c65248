#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/config/Config.h"
#include "backend/records/DataCollection.h"
#include "backend/records/DefsData.h"
#include "backend/records/Response.h"
#include "backend/requests/RequestQueue.h"
#include "backend/time/SharedTime.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/localization/ILocalization.h"
#include "core/ui/GenericMessageBoxDef.h"
#include "core/ui/GenericMessageBoxScreen.h"
#include "core/ui/GenericStatusMessage.h"
#include "core/ui/Gui.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/DateTime.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "runtime/TimeSpan.h"

namespace fox::backend {

// Turns the request queue's failures into dialogs for the player. A fatal answer freezes the queue
// and shows one dialog for the rest of the run (most of them cannot be closed: the player must
// restart); it also keeps a connection-problem dialog with a retry button and counts down to an
// announced maintenance. Every dialog is an overridable operation.
class RequestQueueEventProcessor : public engine::MonoBehaviour {
    FOX_CLASS(RequestQueueEventProcessor, "CorvidLib.ServerClientUtils.RequestQueueEventProcessor",
              engine::MonoBehaviour)
    FOX_DEPENDENCIES(RequestQueueEventProcessor, FOX_PROTECTED_DEPENDENCY(_requestQueue),
                     FOX_PROTECTED_DEPENDENCY(_localization), FOX_PROTECTED_DEPENDENCY(_config),
                     FOX_PROTECTED_DEPENDENCY(_gui), FOX_PROTECTED_DEPENDENCY(_sharedTime))

public:
    // A fatal error of the shared rules, with its text; raised by the command processor.
    static rt::Event<const std::string&> OnSharedLogicExceptionEvent;
    // Opens a web address; the headless engine has no browser, so by default it only logs.
    static std::function<void(const std::string&)> OpenUrl;

    ~RequestQueueEventProcessor() override;

    std::string IosMarketUrl = "https://apps.apple.com/app/id0000000000";
    std::string AndroidMarketUrl = "https://play.google.com/store/apps/details?id=com.foxglove.client";

    bool CriticalError() const { return _criticalError; }
    std::optional<rt::TimeSpan> TimeToMaintenance();
    std::string MarketUri() { return PlatformMarketUri(); }
    // The player as the dialogs name them: the short id, never the full id (which the back-end
    // takes as a credential).
    std::string PlayerIdText();
    // `text` with the player's full id in any of its written forms replaced by PlayerIdText().
    std::string MaskPlayerId(std::string text);

    virtual void OnSharedLogicException(const std::string& text);
    virtual void ShowWrongSessionMessagebox();
    virtual void ShowWrongSessionMessagebox(const std::string& code);
    virtual void ShowBannedMessage(const std::string& reason);
    virtual void ShowDefaultCriticalServerError(const std::string& message);
    virtual void ShowMaintenanceMessagebox();
    virtual void ShowNoResponse(const std::exception& error);
    virtual void HashCheckMismatch(const std::string& debug);
    virtual void ShowOldVersionAndroid();
    virtual void ShowOldVersionIos();
    virtual void ShowConnectionProblem();
    virtual void ShowDefenitionsUpdatedMessage();
    virtual void CloseConnectionProblemMessage();
    virtual void TryShowStatusMessage();
    virtual void HideStatusMessage();
    virtual void UpdateStatusMessageText(const std::string& text);
    virtual std::string PlatformMarketUri();

    void OnFailedRequest(const std::shared_ptr<S::Response>& response, const std::exception& error);
    void OnDefsUpdated(const std::shared_ptr<S::DefsData>& definitions);

    core::GenericMessageBoxScreen* ConnectionProblemMessageBox() const;
    core::GenericStatusMessage* StatusMessage() const { return _statusMessage.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Freezes the queue and runs `show`, the first time only.
    void EnterFatalState(const std::function<void()>& show);
    std::string Text(const std::string& key);
    // A dialog with auto-hide off on the template that shows the player's id.
    core::GenericMessageBoxScreen* ShowDialog(core::GenericMessageBoxDef def);

    std::shared_ptr<RequestQueue> _requestQueue;
    std::shared_ptr<core::ILocalization> _localization;
    engine::Ref<Config> _config;
    engine::Ref<core::Gui> _gui;
    engine::Ref<SharedTime> _sharedTime;

private:
    void OnConnectionProblem();
    void OnConnectionRestored(const std::shared_ptr<S::Response>& response);

    engine::Ref<core::GenericMessageBoxScreen> _connectionProblemMessageBox;
    engine::Ref<core::GenericStatusMessage> _statusMessage;
    bool _criticalError = false;
    std::optional<rt::DateTime> _maintenanceBeginTimestamp;

    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::backend
