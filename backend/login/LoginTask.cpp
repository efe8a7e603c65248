#include "backend/login/LoginTask.h"

#include "backend/login/LoginService.h"
#include "core/di/ContainerHolder.h"

namespace fox::backend::Login {

void LoginTask::Run() {
    auto container = core::ContainerHolder::Container();
    container->RegisterSingleton<LoginService>();
    std::shared_ptr<LoginService> service = container->Resolve<LoginService>();
    if (!service) {
        Complete();
        return;
    }
    service->Login([this] { Complete(); });
}

}  // namespace fox::backend::Login
