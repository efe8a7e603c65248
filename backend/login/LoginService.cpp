#include "backend/login/LoginService.h"

#include <span>

#include "backend/events/PlayerIdText.h"
#include "backend/records/InitRequest.h"
#include "backend/records/Request.h"
#include "backend/requests/RequestQueue.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/records/UserProfile.h"

namespace fox::backend {

void LoginService::Login(const std::function<void()>& callback) {
    if (_SocialLoginProvider) _SocialLoginProvider->Prepare();
    if (!_RequestQueue) {
        core::ConsoleLog::LogError("Can't log in: no request queue");
        if (callback) callback();
        return;
    }
    // The full player id is a credential of the back-end: the device's log shows the short form.
    core::ConsoleLog::Log("Player ID before login: " + PlayerIdText(*_RequestQueue));
    // The back-end knows the player's device by its id: the log shows its start only.
    core::ConsoleLog::Log("Device ID: " + _RequestQueue->DeviceId().substr(0, 8) + "...");
    if (Config* config = _Config.get()) config->UseLocalState = false;
    // A new player's id is chosen and kept here, before the request that creates the player: a
    // client that dies before the reply finds the same player at its next start.
    if (_RequestQueue->PlayerId().IsEmpty()) _RequestQueue->PlayerId(rt::Guid::NewGuid());
    auto header = std::make_shared<S::Request>();
    header->InitRequest = std::make_shared<S::InitRequest>();
    _RequestQueue->SendRequest(
        "InitRequest", header,
        [this, callback](const std::shared_ptr<S::Response>&,
                         const std::shared_ptr<S::DataCollection>& data) { OnInitCompleted(data, callback); },
        {}, {}, false);
}

void LoginService::OnInitCompleted(const std::shared_ptr<S::DataCollection>& data,
                                   const std::function<void()>& callback) {
    core::ConsoleLog::Log("Player ID after login: " + PlayerIdText(*_RequestQueue));
    try {
        if (!data || data->Data.IsNull()) throw std::runtime_error("the reply carries no profile");
        std::shared_ptr<S::UserProfile> profile =
            platform::LZ4MessagePackSerializer::Deserialize<S::UserProfile>(
                std::span<const std::uint8_t>(data->Data->data(), data->Data->size()));
        if (!profile) throw std::runtime_error("the reply's profile is null");
        core::ContainerHolder::Container()->RegisterInstance<S::UserProfile>(profile);
    } catch (const std::exception& e) {
        // The rules start-up reports the missing profile; here the reply is only unusable.
        core::ConsoleLog::LogError(std::string("Can't read the profile of the init reply: ") + e.what());
    }
    core::ConsoleLog::Log("init request completed");
    if (callback) callback();
}

void LoginService::SocialLogin(const std::function<void()>& callback) {
    if (!_SocialLoginProvider) {
        if (callback) callback();
        return;
    }
    core::ContainerHolder::Container()->BuildUp(_SocialLoginProvider->GetType(), *_SocialLoginProvider);
    _SocialLoginProvider->Login([callback](bool) {
        if (callback) callback();
    });
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::LoginService)
