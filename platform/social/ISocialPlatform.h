#pragma once

#include <functional>
#include <string>

#include "runtime/Object.h"

namespace fox::platform {

// The social games platform client as the login uses it: set-up, sign-in of the local user, who
// that user is, and sign-out.
class ISocialPlatform {
    FOX_INTERFACE(ISocialPlatform, "Platform.ISocialPlatform")
public:
    // Initialises the client with its default configuration and debug logging, and makes it the
    // active platform.
    virtual void Activate() = 0;
    // Signs the local user in; `onAuth` gets the outcome, later or at once.
    virtual void Authenticate(std::function<void(bool)> onAuth) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The local user's id; empty until known.
    virtual std::string LocalUserId() const = 0;
    // The local user's name; throws when it cannot be read.
    virtual std::string LocalUserName() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace fox::platform
