/*
 * Runs the social login as a chain of callbacks. Prepare starts the platform sign-in and stores
 * its result; Login then waits for that result frame by frame and asks the back-end to bind the
 * platform id. A refused binding leads to a profile lookup, which may lead to one forced binding.
 * The steps share the pending completion callback, which also marks a login as running, and
 * EndLogin hands the outcome to it. Asynchronous answers check a weak pointer to _alive before
 * they touch the object.
 */
#include "backend/login/SocialLoginProvider.h"

#include <span>

#include "backend/events/PlayerIdText.h"
#include "backend/records/GetProfileByFacebookIdCode.h"
#include "backend/records/GetProfileByFacebookIdRequest.h"
#include "backend/records/GetProfileByFacebookIdResponse.h"
#include "backend/records/Request.h"
#include "backend/records/SetFacebookIdRequest.h"
#include "backend/records/SetFacebookIdResponse.h"
#include "backend/requests/RequestQueue.h"
#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"

namespace fox::backend {
namespace {

// A value outside the three known codes is shown as its number, so 7 would give "7".
std::string CodeName(S::GetProfileByFacebookIdCode code) {
    switch (code) {
        case S::GetProfileByFacebookIdCode::OK: return "OK";
        case S::GetProfileByFacebookIdCode::FACEBOOK_ID_NOT_FOUND: return "FACEBOOK_ID_NOT_FOUND";
        case S::GetProfileByFacebookIdCode::USER_PROGRESS_NOT_FOUND: return "USER_PROGRESS_NOT_FOUND";
    }
    return std::to_string(static_cast<std::int32_t>(code));
}

template <class T>
std::shared_ptr<T> Decode(const std::shared_ptr<S::DataCollection>& data) {
    // Throwing here lets callers handle an empty reply and an unreadable one in the same catch.
    if (!data || data->Data.IsNull()) throw std::runtime_error("the reply carries no data");
    return platform::MessagePackSerializer::Deserialize<T>(
        std::span<const std::uint8_t>(data->Data->data(), data->Data->size()));
}

bool IsEditor() {
    return engine::Application::Current().isEditor();
}

}  // namespace

SocialLoginProvider::~SocialLoginProvider() {
    *_alive = false;
}

bool SocialLoginProvider::SocialLoginAvailable() {
    // The stored flag is inverted: it records a refusal. A missing key reads as 0, so a new player
    // counts as available.
    return engine::Engine::Current()->playerPrefs().GetInt(UserCanceledSocialLoginKey, 0) == 0;
}

void SocialLoginProvider::SocialLoginAvailable(bool value) {
    engine::Engine::Current()->playerPrefs().SetInt(UserCanceledSocialLoginKey, value ? 0 : 1);
    // Saved at once, so the choice does not depend on a later save.
    engine::Engine::Current()->playerPrefs().Save();
}

void SocialLoginProvider::Prepare() {
    if (IsEditor()) return;
    if (!SocialLoginAvailable()) {
        core::ConsoleLog::LogError("Social login is not available");
        return;
    }
    try {
        // Must come before AuthenticatePlatform, since an override may obtain its platform object
        // here.
        PreparePlatform();
        std::weak_ptr<bool> alive = _alive;
        AuthenticatePlatform([this, alive](bool success) {
            if (alive.expired()) return;
            core::ConsoleLog::Log(rt::Format("auth response success {0}", success));
            // WaitForAuthentication polls this value; until the platform answers it stays unset,
            // which differs from false.
            _LoginResult = success;
            if (!success) {
                core::ConsoleLog::Log("social login available set to false");
                // The refusal is stored, so a Login made after this answer returns false
                // immediately.
                SocialLoginAvailable(false);
            }
        });
    } catch (const std::exception&) {
        // The platform may be missing or broken; the game goes on without it.
    }
}

void SocialLoginProvider::Login(std::function<void(bool)> onComplete) {
    // A second call during a running login gets false at once, and the first caller's callback
    // stays in place.
    if (IsEditor() || !SocialLoginAvailable() || _OnCompleteCallback) {
        if (onComplete) onComplete(false);
        return;
    }
    // A null callback is replaced by an empty function, because a non-empty _OnCompleteCallback is
    // what marks the login as running.
    _OnCompleteCallback = onComplete ? std::move(onComplete) : [](bool) {};
    if (!_FrameEventProvider) {
        core::ConsoleLog::LogError("Cant end login because of: no frame event provider");
        EndLogin(false);
        return;
    }
    _FrameEventProvider->StartCoroutine(WaitForAuthentication());
}

engine::Coroutine SocialLoginProvider::WaitForAuthentication() {
    std::weak_ptr<bool> alive = _alive;
    while (!_LoginResult) {
        co_await engine::NextFrame{};
        // The provider may have been destroyed during the frame, so this check must come before
        // the next use of a member, including the loop condition.
        if (alive.expired()) co_return;
    }
    if (*_LoginResult) {
        // A successful sign-in may be reported before the user id can be read. Binding needs that
        // id, so the wait goes on until it is non-empty.
        while (LocalUserId().empty()) {
            co_await engine::NextFrame{};
            if (alive.expired()) co_return;
        }
    }
    HandleAuthentication(*_LoginResult);
}

void SocialLoginProvider::HandleAuthentication(bool success) {
    core::ConsoleLog::Log("handle social platform auth response. ULTIMATE LOG!");
    if (!success) {
        try {
            // EndLogin runs the caller's callback, so an exception thrown by that callback is
            // caught and logged here.
            EndLogin(false);
        } catch (const std::exception& e) {
            core::ConsoleLog::LogError(rt::Format("Cant end login because of: {0}", std::string(e.what())));
        }
        return;
    }
    std::string name;
    try {
        name = LocalUserName();
    } catch (const std::exception&) {
        core::ConsoleLog::LogError("Cant get user name!");
        name = FallbackUserName;
    }
    // An empty name leaves the earlier SocialName unchanged.
    if (!name.empty()) SocialName = name;
    try {
        // Capturing plain this is enough here, because RequestSocialPlatformId checks _alive
        // before it calls onAnswer.
        RequestSocialPlatformId(
            false, [this](const std::shared_ptr<S::DataCollection>& d) { OnSocialPlatformResponse(d); });
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(
            rt::Format("RequestSocialPlatformId because of: {0} ", std::string(e.what())));
        // Nothing will answer: the waiting caller hears the failure instead of waiting forever.
        EndLogin(false);
    }
}

std::string SocialLoginProvider::SocialId() {
    // The editor has no platform sign-in, so a fixed id stands for the user.
    return IsEditor() ? std::string("DebugId") : LocalUserId();
}

// Sends the binding request and passes the reply data to onAnswer. It throws when there is no
// queue or the queue returns no item; onAnswer is then not to be relied on, so the caller must
// catch and end the login itself.
void SocialLoginProvider::RequestSocialPlatformId(
    bool forced, const std::function<void(const std::shared_ptr<S::DataCollection>&)>& onAnswer) {
    core::ConsoleLog::Log("request social platform id");
    if (!RequestQueue) throw std::runtime_error("no request queue");
    auto header = std::make_shared<S::Request>();
    header->SetFacebookIdRequest = std::make_shared<S::SetFacebookIdRequest>();
    header->SetFacebookIdRequest->FacebookId = SocialId();
    header->SetFacebookIdRequest->Forced = forced;
    std::weak_ptr<bool> alive = _alive;
    auto item = RequestQueue->SendRequest(
        SetIdRequestKey, header,
        [alive, onAnswer](const std::shared_ptr<S::Response>&,
                          const std::shared_ptr<S::DataCollection>& data) {
            if (!alive.expired()) onAnswer(data);
        },
        {}, {}, false);
    if (!item) throw std::runtime_error("the request queue sends nothing");
}

void SocialLoginProvider::OnSocialPlatformResponse(const std::shared_ptr<S::DataCollection>& data) {
    std::shared_ptr<S::SetFacebookIdResponse> response;
    try {
        response = Decode<S::SetFacebookIdResponse>(data);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Can't read the binding reply: ") + e.what());
        EndLogin(false);
        return;
    }
    if (response->Success) {
        core::ConsoleLog::Log("on social platform response success");
        EndLogin(true);
        return;
    }
    // The id is accepted only at exactly 16 bytes, the size of a Guid. A null, shorter or longer
    // value becomes the empty Guid, and the profile lookup still follows.
    const rt::Bytes id = response->NewPlayerId.IsNull() ? rt::Bytes{} : *response->NewPlayerId;
    _NewSocialPlatformPlayerId =
        id.size() == 16 ? rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(id.data(), 16))
                        : rt::Guid::Empty();
    // The other profile's id is a credential of the back-end as much as the player's own.
    core::ConsoleLog::Log(rt::Format("on social platform response failed (conflict) new profile id {0}",
                                     PlayerIdText(_NewSocialPlatformPlayerId)));
    RequestProfile();
}

// Asks which profile is tied to the same platform id. Failures to send end the login here instead
// of throwing, unlike RequestSocialPlatformId.
void SocialLoginProvider::RequestProfile() {
    core::ConsoleLog::Log("request profile");
    if (!RequestQueue) {
        EndLogin(false);
        return;
    }
    auto header = std::make_shared<S::Request>();
    header->GetProfileByFacebookIdRequest = std::make_shared<S::GetProfileByFacebookIdRequest>();
    header->GetProfileByFacebookIdRequest->FacebookId = SocialId();
    std::weak_ptr<bool> alive = _alive;
    auto item = RequestQueue->SendRequest(
        GetProfileRequestKey, header,
        [this, alive](const std::shared_ptr<S::Response>&, const std::shared_ptr<S::DataCollection>& data) {
            if (!alive.expired()) OnProfileResponse(data);
        },
        {}, {}, false);
    if (!item) EndLogin(false);
}

void SocialLoginProvider::OnProfileResponse(const std::shared_ptr<S::DataCollection>& data) {
    core::ConsoleLog::Log("on profile response");
    std::shared_ptr<S::GetProfileByFacebookIdResponse> response;
    try {
        response = Decode<S::GetProfileByFacebookIdResponse>(data);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Can't read the profile lookup reply: ") + e.what());
        EndLogin(false);
        return;
    }
    if (response->ResultCode != S::GetProfileByFacebookIdCode::OK)
        core::ConsoleLog::LogError("get profile by facebook result: " + CodeName(response->ResultCode));
    switch (response->ResultCode) {
        case S::GetProfileByFacebookIdCode::USER_PROGRESS_NOT_FOUND:
            try {
                // This reply gets its own handler rather than OnSocialPlatformResponse, so a
                // refused forced binding ends the login instead of starting another lookup.
                RequestSocialPlatformId(true, [this](const std::shared_ptr<S::DataCollection>& d) {
                    core::ConsoleLog::Log("on force social platform response");
                    // Stays false when decoding throws, so an unreadable reply also reaches
                    // EndLogin as a failure.
                    bool success = false;
                    try {
                        success = Decode<S::SetFacebookIdResponse>(d)->Success;
                    } catch (const std::exception& e) {
                        core::ConsoleLog::LogError(std::string("Can't read the binding reply: ") + e.what());
                    }
                    if (success) {
                        core::ConsoleLog::Log("Reassign SetSocialPlatformId done");
                    } else {
                        core::ConsoleLog::LogError("Reassign SetSocialPlatformId fail");
                    }
                    EndLogin(success);
                });
            } catch (const std::exception& e) {
                core::ConsoleLog::LogError(
                    rt::Format("RequestSocialPlatformId because of: {0} ", std::string(e.what())));
                EndLogin(false);
            }
            return;
        case S::GetProfileByFacebookIdCode::FACEBOOK_ID_NOT_FOUND: EndLogin(false); return;
        // OK lands here: the id belongs to another profile that has progress. No forced binding is
        // sent; the login ends with true, and NewSocialPlatformPlayerId holds the id taken from
        // the refused binding.
        default: EndLogin(true); return;
    }
}

void SocialLoginProvider::EndLogin(bool success) {
    core::ConsoleLog::Log(rt::Format("social platform end login success {0}", success));
    // The callback is moved out and the member cleared before the call, so LoginInProgress is
    // already false inside it and the callback may start a new Login. A repeated EndLogin finds
    // nothing to call.
    auto callback = std::move(_OnCompleteCallback);
    _OnCompleteCallback = nullptr;
    if (callback) callback(success);
}

void SocialLoginProvider::SignOut(const std::function<void(bool)>& callback) {
    SignOutPlatform();
    // Signing out is stored like a refusal, so later Prepare and Login calls do not sign the
    // player in again.
    SocialLoginAvailable(false);
    if (!_DelayedActionsService) {
        if (callback) callback(true);
        return;
    }
    // The callback is held back until the platform stops reporting the user as authenticated.
    // Without the service it is called at once, also with true.
    _DelayedActionsService->WaitWhile([this] { return IsAuthenticated(); },
                                      [callback] {
                                          if (callback) callback(true);
                                      });
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::SocialLoginProvider)
