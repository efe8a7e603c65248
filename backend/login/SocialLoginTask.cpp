#include "backend/login/SocialLoginTask.h"

#include "backend/login/LoginService.h"
#include "core/di/ContainerHolder.h"

namespace fox::backend::Login {

void SocialLoginTask::Run() {
    std::shared_ptr<LoginService> service = core::ContainerHolder::Container()->Resolve<LoginService>();
    if (!service) {
        Complete();
        return;
    }
    service->SocialLogin([this] { Complete(); });
}

}  // namespace fox::backend::Login

FOX_TYPE(fox::backend::Login::SocialLoginTask)
