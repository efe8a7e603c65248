/*
 * Listens to the request queue and tells the player about failures, lost connections, maintenance
 * and new definitions. Start makes the subscriptions, and the handlers choose a Show method that a
 * derived class may override. Fatal events share the _criticalError latch: the first one freezes
 * the queue and shows its dialog, later ones show none. Connection problems are not fatal and end
 * with the next completed reply. Update runs the maintenance countdown once a reply has announced
 * a start time.
 */
#include "backend/events/RequestQueueEventProcessor.h"

#include "backend/events/PlayerIdText.h"
#include "backend/records/HashMismatchInfo.h"
#include "backend/requests/RequestQueue.h"
#include "backend/time/SharedTime.h"
#include "core/di/ContainerHolder.h"
#include "core/formatting/FormatTime.h"
#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "platform/codec/JsonDump.h"
#include "runtime/Format.h"
#include "runtime/Json.h"

namespace fox::backend {

rt::Event<const std::string&> RequestQueueEventProcessor::OnSharedLogicExceptionEvent;
// The default only logs the address; a function that opens it has to be assigned for the update
// buttons to lead to the store.
std::function<void(const std::string&)> RequestQueueEventProcessor::OpenUrl = [](const std::string& url) {
    core::ConsoleLog::Log("Open URL " + url);
};

RequestQueueEventProcessor::~RequestQueueEventProcessor() = default;

void RequestQueueEventProcessor::Start() {
    core::ContainerHolder::Container()->BuildUp(*this);
    // With local state no event is subscribed to, not even the shared logic exceptions below.
    if (_config && _config->UseLocalState) return;
    if (_requestQueue) {
        _links += _requestQueue->OnFailed().Subscribe<&RequestQueueEventProcessor::OnFailedRequest>(this);
        _links += _requestQueue->OnConnectionProblem.Subscribe(
            [this](const std::shared_ptr<S::Response>&, const std::exception&) { OnConnectionProblem(); });
        // A completed reply is the sign that the connection works again, and it may also carry a
        // maintenance time.
        _links += _requestQueue->OnComplete.Subscribe(
            [this](const std::shared_ptr<S::Response>& r, const std::shared_ptr<S::DataCollection>&) {
                OnConnectionRestored(r);
            });
        _links += _requestQueue->OnDefUpdate.Subscribe<&RequestQueueEventProcessor::OnDefsUpdated>(this);
    }
    _links +=
        OnSharedLogicExceptionEvent.Subscribe<&RequestQueueEventProcessor::OnSharedLogicException>(this);
}

void RequestQueueEventProcessor::OnDestroy() {
    // The handlers hold a plain `this`, so they must be gone from the events before the object is.
    _links.Reset();
}

// Without a localization the key itself is shown, so a dialog is never left without text.
std::string RequestQueueEventProcessor::Text(const std::string& key) {
    return _localization ? _localization->Get(key) : key;
}

std::string RequestQueueEventProcessor::PlayerIdText() {
    return _requestQueue ? backend::PlayerIdText(*_requestQueue) : std::string();
}

std::string RequestQueueEventProcessor::MaskPlayerId(std::string text) {
    return _requestQueue ? backend::MaskPlayerId(std::move(text), *_requestQueue) : text;
}

std::string RequestQueueEventProcessor::PlatformMarketUri() {
    return engine::Application::Current().platform() == engine::RuntimePlatform::IPhonePlayer
               ? IosMarketUrl
               : AndroidMarketUrl;
}

// Empty until a reply has announced a start; negative once the start has passed. A start at tick
// 1000 gives 600 at tick 400 and -200 at tick 1200. The shared time is preferred to the device
// clock.
std::optional<rt::TimeSpan> RequestQueueEventProcessor::TimeToMaintenance() {
    if (!_maintenanceBeginTimestamp) return std::nullopt;
    const rt::DateTime now =
        _sharedTime ? _sharedTime->Now() : rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
    return rt::TimeSpan(_maintenanceBeginTimestamp->Ticks() - now.Ticks());
}

// Safe to call repeatedly, as Update does each frame after the start of maintenance: only the
// first call freezes the queue and runs `show`. The latch is set before `show`, so an error raised
// while the dialog opens cannot open a second one. No code here clears it.
void RequestQueueEventProcessor::EnterFatalState(const std::function<void()>& show) {
    if (_criticalError) return;
    _criticalError = true;
    if (_requestQueue) _requestQueue->Freeze();
    show();
}

// Common path of the dialogs that carry the player's id. It overwrites AutoHide and Template, so
// values a caller sets for them are lost. The result may be null when no box could be shown.
core::GenericMessageBoxScreen* RequestQueueEventProcessor::ShowDialog(core::GenericMessageBoxDef def) {
    def.AutoHide = false;
    def.Template = core::GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride.empty()
                       ? std::string(core::GenericMessageBoxDef::DefaultTemplateName)
                       : core::GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride;
    core::GenericMessageBoxScreen* box = core::GenericMessageBoxScreen::Show(def);
    if (box) box->SetIdentityText(PlayerIdText());
    return box;
}

void RequestQueueEventProcessor::OnFailedRequest(const std::shared_ptr<S::Response>& response,
                                                 const std::exception& error) {
    // Stays "null" when the request failed without a reply, so the log line has the same shape in
    // both cases.
    std::string responseJson = "null";
    if (response) {
        nlohmann::ordered_json json = platform::ToJson(*response);
        // The back-end's whole profile says nothing a log line can use, and names the player in its bytes.
        if (!response->ActualUserProfile.IsNull())
            json["ActualUserProfile"] = std::to_string(response->ActualUserProfile->size()) + " bytes";
        responseJson = json.dump();
    }
    const std::string errorJson = nlohmann::ordered_json{{"Message", error.what()}}.dump();
    // Masked as a whole, since the id can occur in the reply as well as in the error message.
    core::ConsoleLog::LogWarning(MaskPlayerId("TaskInitRequestQueue: " + responseJson + " " + errorJson));
    // Tested only after the logging, so failures that follow the first are still logged though
    // they open no dialog.
    if (_criticalError) return;
    _criticalError = true;
    if (_requestQueue) _requestQueue->Freeze();
    // Without a reply there is no response code to choose a dialog by.
    if (!response) {
        ShowNoResponse(error);
        return;
    }
    const std::string debugInfo = response->DebugInfo.IsNull() ? std::string() : *response->DebugInfo;
    switch (response->ResponseCode) {
        case S::ResponseCode::HASH_CHECK_FAILED: {
            try {
                // The debug info is expected to hold both states as JSON. If it cannot be read,
                // that is only logged, and the mismatch is still reported below.
                const S::HashMismatchInfo info = S::HashMismatchInfo::FromJson(debugInfo);
                core::ConsoleLog::Log(MaskPlayerId("Server state: " + info.Server.ValueOr(std::string())));
                core::ConsoleLog::Log(MaskPlayerId("Client state: " + info.Client.ValueOr(std::string())));
            } catch (const std::exception& e) {
                core::ConsoleLog::LogWarning(std::string("Can't read the hash mismatch info: ") + e.what());
            }
            HashCheckMismatch(debugInfo);
            return;
        }
        case S::ResponseCode::WRONG_CLIENT_VERSION:
            if (engine::Application::Current().platform() == engine::RuntimePlatform::IPhonePlayer) {
                ShowOldVersionIos();
            } else {
                ShowOldVersionAndroid();
            }
            return;
        // Both codes mean the session cannot go on and share one dialog; the code's name in its
        // text tells them apart.
        case S::ResponseCode::LOST_COMMANDS:
        case S::ResponseCode::WRONG_SESSION:
            ShowWrongSessionMessagebox(RequestQueue::ResponseCodeName(response->ResponseCode));
            return;
        case S::ResponseCode::SERVER_MAINTENANCE: ShowMaintenanceMessagebox(); return;
        case S::ResponseCode::BANNED: ShowBannedMessage(debugInfo); return;
        // A code without a dialog of its own shows the error's message as it came.
        default: ShowDefaultCriticalServerError(error.what()); return;
    }
}

void RequestQueueEventProcessor::OnSharedLogicException(const std::string& text) {
    // The lambda may capture `text` by reference because EnterFatalState runs it before returning.
    EnterFatalState([&] {
        core::GenericMessageBoxDef def;
        def.Caption = Text("SystemErrorException");
        def.Description = text;
        ShowDialog(def);
    });
}

void RequestQueueEventProcessor::ShowWrongSessionMessagebox() {
    ShowWrongSessionMessagebox(std::string());
}

void RequestQueueEventProcessor::ShowWrongSessionMessagebox(const std::string& code) {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemServerErrorProcessingRequest");
    // The placeholder is added to the translated text, so a code X ends the description with "
    // (X)".
    def.Description = rt::Format(Text("SystemServerErrorWrongSession") + " ({0})", code);
    def.CantClose = true;
    ShowDialog(def);
}

void RequestQueueEventProcessor::ShowBannedMessage(const std::string& reason) {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemUserBannedCaption");
    // The id is added before formatting, so it is also there when the fallback below shows the
    // text unformatted.
    const std::string text = Text(reason.empty() ? "SystemUserBannedNoReasonDesc" : "SystemUserBannedDesc") +
                             "\nID=" + PlayerIdText() + ".";
    try {
        def.Description = rt::Format(text, reason);
    } catch (const std::exception&) {
        // A translation with a faulty placeholder must not keep the player from learning of the
        // ban; the raw text is shown instead.
        def.Description = text;
    }
    def.CantClose = true;
    ShowDialog(def);
}

void RequestQueueEventProcessor::ShowDefaultCriticalServerError(const std::string& message) {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemServerErrorProcessingRequest");
    def.Description = message;
    ShowDialog(def);
}

void RequestQueueEventProcessor::ShowMaintenanceMessagebox() {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemServerMaintenanceCaption");
    def.Description = Text("SystemServerMaintenanceDescription");
    def.CantClose = true;
    ShowDialog(def);
}

void RequestQueueEventProcessor::ShowNoResponse(const std::exception& error) {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemErrorNoServerResponse");
    def.Description = error.what();
    ShowDialog(def);
}

void RequestQueueEventProcessor::HashCheckMismatch(const std::string&) {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemErrorHashMismatch");
    def.Description = Text("SystemErrorHashMismatchDescription");
    def.CantClose = true;
    ShowDialog(def);
}

void RequestQueueEventProcessor::ShowOldVersionAndroid() {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemErrorWrongVersionCaption");
    def.Description = Text("SystemErrorWrongVersionAndroid");
    def.ButtonALabel = Text("SystemErrorWrongVersionUpdate");
    // The address is asked for when the button is pressed, through the virtual method, so a
    // derived class can supply its own.
    def.ButtonAAction = [this] { OpenUrl(PlatformMarketUri()); };
    def.ShowIdentity = true;
    def.CantClose = true;
    ShowDialog(def);
}

void RequestQueueEventProcessor::ShowOldVersionIos() {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemErrorWrongVersionCaption");
    def.Description = Text("SystemErrorWrongVersionIos");
    def.ButtonALabel = Text("SystemErrorWrongVersionUpdate");
    def.ButtonAAction = [this] { OpenUrl(PlatformMarketUri()); };
    def.ShowIdentity = true;
    def.CantClose = true;
    ShowDialog(def);
}

void RequestQueueEventProcessor::ShowConnectionProblem() {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemConnectionProblemCaption");
    def.Description = Text("SystemConnectionProblemDescription");
    def.ButtonALabel = Text("SystemConnectionProblemRetry");
    // Closing after the retry clears the stored box, so if the retry fails too, the next problem
    // event can open a new dialog.
    def.ButtonAAction = [this] {
        if (_requestQueue) _requestQueue->TryToConnectImmediately();
        CloseConnectionProblemMessage();
    };
    // Kept so that OnConnectionProblem can see an open dialog and a later reply can close it.
    _connectionProblemMessageBox = engine::Ref<core::GenericMessageBoxScreen>(ShowDialog(def));
}

void RequestQueueEventProcessor::ShowDefenitionsUpdatedMessage() {
    core::GenericMessageBoxDef def;
    def.Caption = Text("SystemDefinitionsUpdateCaption");
    def.Description = Text("SystemDefinitionsUpdateDescription");
    // Shown directly and not through ShowDialog, so AutoHide and Template keep their defaults and
    // no player id is set.
    core::GenericMessageBoxScreen::Show(def);
}

core::GenericMessageBoxScreen* RequestQueueEventProcessor::ConnectionProblemMessageBox() const {
    core::GenericMessageBoxScreen* box = _connectionProblemMessageBox.get();
    // A closed dialog counts as not open.
    if (box == nullptr || !box->gameObject()->activeSelf()) return nullptr;
    return box;
}

// Runs after each completed reply, so it has to cope with no dialog being open. The reference is
// cleared in either case.
void RequestQueueEventProcessor::CloseConnectionProblemMessage() {
    if (core::GenericMessageBoxScreen* box = _connectionProblemMessageBox.get()) {
        if (_gui) {
            _gui->Close(box->gameObject());
        } else {
            engine::Object::Destroy(box->gameObject());
        }
    }
    _connectionProblemMessageBox = {};
}

void RequestQueueEventProcessor::OnConnectionProblem() {
    // Repeated problem events during one outage leave the open dialog alone. A derived class that
    // opens no box here gets a call for each event and must filter them itself.
    if (ConnectionProblemMessageBox() == nullptr) ShowConnectionProblem();
}

void RequestQueueEventProcessor::OnConnectionRestored(const std::shared_ptr<S::Response>& response) {
    // A reply without a timestamp leaves a start announced earlier in force; a later positive one
    // replaces it.
    if (response && response->MaintenanceTimestamp > 0) {
        _maintenanceBeginTimestamp = rt::DateTime(response->MaintenanceTimestamp, rt::DateTimeKind::Utc);
        // The dereference relies on the line above, which has just set the timestamp.
        const rt::TimeSpan left = *TimeToMaintenance();
        if (left.Ticks() > 0) {
            core::ConsoleLog::Log("Maintenance begin in " + left.ToString());
        } else {
            // The start has already been reached, so the game stops now instead of waiting for the
            // next Update.
            EnterFatalState([this] { ShowMaintenanceMessagebox(); });
        }
    }
    CloseConnectionProblemMessage();
}

// Does nothing until a start time is known. Up to the start it keeps the status message open and
// rewrites its text each frame; afterwards it enters the fatal state and removes the message.
void RequestQueueEventProcessor::Update() {
    const std::optional<rt::TimeSpan> left = TimeToMaintenance();
    if (!left) return;
    if (left->Ticks() >= 0) {
        TryShowStatusMessage();
        try {
            UpdateStatusMessageText(
                rt::Format(Text("SystemMaintenanceBeginsIn"), core::FormatTime::Format(*left)));
        } catch (const std::exception&) {
            // If the translated text cannot be formatted, it is shown without the remaining time.
            UpdateStatusMessageText(Text("SystemMaintenanceBeginsIn"));
        }
    } else {
        EnterFatalState([this] { ShowMaintenanceMessagebox(); });
        HideStatusMessage();
    }
}

void RequestQueueEventProcessor::TryShowStatusMessage() {
    // Called each frame of the countdown, so a message already open is kept.
    if (_statusMessage || !_gui) return;
    _statusMessage = engine::Ref<core::GenericStatusMessage>(
        _gui->Show<core::GenericStatusMessage>(core::GuiScreenType::ConnectionStatusOverlay));
}

void RequestQueueEventProcessor::HideStatusMessage() {
    if (core::GenericStatusMessage* status = _statusMessage.get(); status != nullptr && _gui) {
        _gui->Close(status->gameObject());
    }
    // Cleared even when there was nothing to close, which makes the repeated calls after the start
    // harmless.
    _statusMessage = {};
}

void RequestQueueEventProcessor::UpdateStatusMessageText(const std::string& text) {
    if (core::GenericStatusMessage* status = _statusMessage.get()) status->Message(text);
}

void RequestQueueEventProcessor::OnDefsUpdated(const std::shared_ptr<S::DefsData>&) {
    // The content of the new set is not used here: the queue is frozen and the player is told, but
    // the definitions in use stay as they are.
    EnterFatalState([this] { ShowDefenitionsUpdatedMessage(); });
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::RequestQueueEventProcessor)
