#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/records/DataCollection.h"
#include "backend/records/Response.h"
#include "backend/requests/RequestQueue.h"
#include "core/di/DependencyTable.h"
#include "core/frame/DelayedActionsService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "engine/coroutine/Coroutine.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::backend {

// Binds the player's account on a social games platform to the back-end profile: authenticates
// with the platform (started early by Prepare), then asks the back-end to bind the platform's user
// id, resolving a conflict by a profile lookup and, when the other account has no progress, a
// forced binding. A player who declines the platform sign-in is not asked again.
class SocialLoginProvider : public rt::Object {
    FOX_CLASS(SocialLoginProvider, "Common.Core.Features.Login.SocialLoginProvider", rt::Object)
    FOX_DEPENDENCIES(SocialLoginProvider, FOX_PROTECTED_DEPENDENCY(RequestQueue),
                     FOX_PROTECTED_DEPENDENCY(_DelayedActionsService),
                     FOX_PROTECTED_DEPENDENCY(_FrameEventProvider))

public:
    static constexpr const char* SetIdRequestKey = "SetFacebookId";
    static constexpr const char* GetProfileRequestKey = "GetProfileByFacebookId";
    static constexpr const char* UserCanceledSocialLoginKey = "UserCanceledSocialLogin";
    // Used when the platform cannot tell the user's name.
    static constexpr const char* FallbackUserName = "Qrfgpoyo075";

    ~SocialLoginProvider() override;

    std::string SocialName;

    void Prepare();
    void Login(std::function<void(bool)> onComplete);
    void SignOut(const std::function<void(bool)>& callback);

    // Stored as "UserCanceledSocialLogin": 0 (or missing) available, 1 not.
    static bool SocialLoginAvailable();
    static void SocialLoginAvailable(bool value);

    virtual bool IsAuthenticated() = 0;
    const std::optional<bool>& LoginResult() const { return _LoginResult; }
    bool LoginInProgress() const { return static_cast<bool>(_OnCompleteCallback); }
    const rt::Guid& NewSocialPlatformPlayerId() const { return _NewSocialPlatformPlayerId; }

    std::shared_ptr<backend::RequestQueue> RequestQueue;

protected:
    // By value: an override keeps the callback. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void AuthenticatePlatform(std::function<void(bool)> /*onAuth*/) {}
    virtual void PreparePlatform() {}
    virtual void SignOutPlatform() {}
    // The platform's local user; the name throws when it cannot be read.
    virtual std::string LocalUserId() = 0;
    virtual std::string LocalUserName() = 0;

    std::shared_ptr<core::DelayedActionsService> _DelayedActionsService;
    std::shared_ptr<core::ICoroutineExecutor> _FrameEventProvider;

private:
    engine::Coroutine WaitForAuthentication();
    void HandleAuthentication(bool success);
    void RequestSocialPlatformId(
        bool forced, const std::function<void(const std::shared_ptr<S::DataCollection>&)>& onAnswer);
    void OnSocialPlatformResponse(const std::shared_ptr<S::DataCollection>& data);
    void RequestProfile();
    void OnProfileResponse(const std::shared_ptr<S::DataCollection>& data);
    void EndLogin(bool success);
    std::string SocialId();

    std::optional<bool> _LoginResult;
    std::function<void(bool)> _OnCompleteCallback;
    rt::Guid _NewSocialPlatformPlayerId;
    // Answers that arrive after this provider is gone are ignored.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace fox::backend
