/*
 * Forwards the social login steps to the platform object, resolving it from the global container
 * on first need. Preparing comes before authenticating, which does no lookup of its own.
 */
#include "backend/login/GooglePlayLoginProvider.h"

#include <stdexcept>

#include "core/di/ContainerHolder.h"

namespace fox::backend {

void GooglePlayLoginProvider::PreparePlatform() {
    if (!_Platform) core::ContainerHolder::Container()->BuildUp(*this);
    // SocialLoginProvider::Prepare catches this, so a missing platform does not stop the game.
    if (!_Platform) throw std::runtime_error("no social platform");
    _Platform->Activate();
}

void GooglePlayLoginProvider::AuthenticatePlatform(std::function<void(bool)> onAuth) {
    if (!_Platform) throw std::runtime_error("no social platform");
    _Platform->Authenticate(std::move(onAuth));
}

void GooglePlayLoginProvider::SignOutPlatform() {
    if (_Platform) _Platform->SignOut();
}

std::string GooglePlayLoginProvider::LocalUserName() {
    // The base class catches this and uses its fallback name.
    if (!_Platform) throw std::runtime_error("no social platform");
    return _Platform->LocalUserName();
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::GooglePlayLoginProvider)
