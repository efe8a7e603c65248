#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/config/Config.h"
#include "backend/login/SocialLoginProvider.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/IStorage.h"
#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::backend {

// Logs in to the back-end at start-up: sends the init request and installs the profile it returns
// in the global container; then binds the social platform account when the player allows it.
class LoginService : public rt::Object {
    FOX_CLASS(LoginService, "Common.Core.Features.Login.LoginService", rt::Object)
    FOX_DEPENDENCIES(LoginService, FOX_DEPENDENCY(_RequestQueue), FOX_DEPENDENCY(_SocialLoginProvider),
                     FOX_DEPENDENCY(_Container), FOX_DEPENDENCY(_Config), FOX_DEPENDENCY(_Storage))

public:
    void Login(const std::function<void()>& callback);
    void SocialLogin(const std::function<void()>& callback);
    std::string SocialName() const {
        return _SocialLoginProvider ? _SocialLoginProvider->SocialName : std::string();
    }

private:
    void OnInitCompleted(const std::shared_ptr<S::DataCollection>& data,
                         const std::function<void()>& callback);

    std::shared_ptr<RequestQueue> _RequestQueue;
    std::shared_ptr<SocialLoginProvider> _SocialLoginProvider;
    std::shared_ptr<core::Container> _Container;
    engine::Ref<Config> _Config;
    std::shared_ptr<IStorage> _Storage;
};

}  // namespace fox::backend
