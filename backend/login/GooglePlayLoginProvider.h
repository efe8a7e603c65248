/*
 * Adapts a social platform object to the hooks that SocialLoginProvider calls during login and
 * sign-out.
 */
#pragma once

#include <memory>

#include "backend/login/SocialLoginProvider.h"
#include "platform/social/ISocialPlatform.h"

namespace fox::backend {

// The social login over the platform's games client, taken from the global container.
class GooglePlayLoginProvider : public SocialLoginProvider {
    FOX_CLASS(GooglePlayLoginProvider, "Common.Core.Features.Login.GooglePlayLoginProvider",
              SocialLoginProvider)
    FOX_DEPENDENCIES(GooglePlayLoginProvider, FOX_DEPENDENCY(_Platform))

public:
    // A missing platform counts as signed out, so a wait for sign-out can end.
    bool IsAuthenticated() override { return _Platform && _Platform->IsAuthenticated(); }

protected:
    void PreparePlatform() override;
    void AuthenticatePlatform(std::function<void(bool)> onAuth) override;
    void SignOutPlatform() override;
    // An empty id means "not known yet" to the base class, which polls this each frame after a
    // successful sign-in until it gets a text.
    std::string LocalUserId() override { return _Platform ? _Platform->LocalUserId() : std::string(); }
    std::string LocalUserName() override;

private:
    std::shared_ptr<platform::ISocialPlatform> _Platform;
};

}  // namespace fox::backend
