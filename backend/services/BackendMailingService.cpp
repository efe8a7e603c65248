/*
 * Polls the back-end inbox while there are subscribers and hands each message to the group
 * registered under its type name. UpdatePolling hooks the service to the frame event, OnFrame
 * counts the time between checks, CheckInbox sends the request, and OnInboxResponse decodes the
 * answer and calls the handlers. The in-flight flag ties these together: it stops the count until
 * an answer or a failure clears it.
 */
#include "backend/services/BackendMailingService.h"

#include <exception>
#include <string>
#include <string_view>

#include "backend/records/GetServerMessagesInbox.h"
#include "backend/records/Request.h"
#include "backend/records/ServerMessagesInbox.h"
#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"
#include "platform/codec/JsonReader.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::backend {

void BackendMailingService::Unload() {
    frame_ = {};
    failed_ = {};
    _Updating = false;
}

// Runs after every subscribe and unsubscribe, but acts only on a change: the _Updating test keeps
// a second subscriber from hooking the events again, and an empty map drops both hooks.
void BackendMailingService::UpdatePolling() {
    if (!_MailSubscribers.empty() && !_Updating) {
        core::ConsoleLog::Log("start checking for incoming mail");
        if (core::UnityEventProvider* provider = _EventProvider.get())
            frame_ = provider->OnUpdate().Subscribe<&BackendMailingService::OnFrame>(this);
        if (_RequestQueue)
            failed_ = _RequestQueue->OnFailed().Subscribe(
                [this](const std::shared_ptr<S::Response>&, const std::exception&) { OnRequestFailed(); });
        _Updating = true;
    } else if (_MailSubscribers.empty()) {
        core::ConsoleLog::Log("stop checking for incoming mail");
        frame_ = {};
        failed_ = {};
        _Updating = false;
    }
}

// The frame that reaches CheckRate only adds its time; the next one sends. At 0.25 s a frame, two
// frames bring the count to 0.5 and the third checks the inbox.
void BackendMailingService::OnFrame() {
    // The count waits while a request is out: a slow back-end gets one request at a time.
    if (in_flight_) return;
    if (_TimerProgress < CheckRate) {
        _TimerProgress += engine::Time::deltaTime();
        return;
    }
    _TimerProgress = 0.0f;
    CheckInbox();
}

void BackendMailingService::CheckInbox() {
    // The count was already reset, so a frozen queue is tried again after another full interval,
    // not on the next frame.
    if (!_RequestQueue || _RequestQueue->IsFrozen()) return;
    core::ConsoleLog::Log("check for incoming mail");
    auto header = std::make_shared<S::Request>();
    header->GetServerMessagesInbox = std::make_shared<S::GetServerMessagesInbox>();
    // The completion holds only a weak pointer: it neither keeps the service alive nor calls into
    // it once it is destroyed.
    std::weak_ptr<BackendMailingService*> alive = alive_;
    auto item = _RequestQueue->SendRequest(
        kInboxMethod, header,
        [alive](const std::shared_ptr<S::Response>& response,
                const std::shared_ptr<S::DataCollection>& data) {
            if (auto self = alive.lock()) (*self)->OnInboxResponse(response, data);
        },
        rt::Nullable<rt::Bytes>(), rt::Nullable<rt::Bytes>(), false);
    // With no item returned nothing is pending, so the flag stays clear and the count goes on.
    in_flight_ = item != nullptr;
}

void BackendMailingService::OnRequestFailed() {
    // A refused answer never completes the request: the count starts again from it.
    in_flight_ = false;
    _TimerProgress = 0.0f;
}

void BackendMailingService::OnInboxResponse(const std::shared_ptr<S::Response>&,
                                            const std::shared_ptr<S::DataCollection>& data) {
    // Cleared before the answer is looked at, so that an empty or unreadable one still lets
    // polling continue.
    in_flight_ = false;
    _TimerProgress = 0.0f;
    if (!data || data->Data.IsNull() || data->Data->empty()) return;
    try {
        const auto inbox = platform::MessagePackSerializer::Deserialize<S::ServerMessagesInbox>(*data->Data);
        if (!inbox || inbox->Messages.IsNull()) return;
        for (const auto& message : *inbox->Messages) {
            if (!message || message->MessageType.IsNull() || message->MessageType->empty() ||
                message->Data.IsNull())
                continue;
            // Looked up anew for each message, because a handler may have unsubscribed and erased
            // its group during the one before.
            auto group = _MailSubscribers.find(*message->MessageType);
            if (group == _MailSubscribers.end()) continue;
            const rt::Bytes& bytes = *message->Data;
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            const auto mail = group->second->ReadMail(platform::ParseUntrustedJson(text));
            // A handler's exception is caught here, so the messages after it are still delivered.
            try {
                group->second->HandleMailReceived(mail);
            } catch (const std::exception& e) {
                core::ConsoleLog::LogError(std::string("Inbox message handlers error ") + e.what());
            }
        }
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Error with server inbox messages: ") + e.what());
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::BackendMailingService)
