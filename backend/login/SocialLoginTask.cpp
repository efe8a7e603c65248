/*
 * Runs the social login as a task that completes from the login's callback, or at once when no
 * LoginService can be resolved.
 */
#include "backend/login/SocialLoginTask.h"

#include "backend/login/LoginService.h"
#include "core/di/ContainerHolder.h"

namespace fox::backend {

void SocialLoginTask::Run() {
    std::shared_ptr<LoginService> service = core::ContainerHolder::Container()->Resolve<LoginService>();
    if (!service) {
        Complete();
        return;
    }
    service->SocialLogin([this] { Complete(); });
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::SocialLoginTask)
