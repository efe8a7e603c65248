#include "backend/login/LoginTask.h"

#include "backend/login/LoginService.h"
#include "backend/requests/RequestQueue.h"
#include "backend/utils/IPlayerIdProvider.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::backend::Login {

void LoginTask::Run() {
    if (!_Container) return Fail(core::detail::MissingDependency<core::Container>(*this, "_Container"));
    _Container->RegisterSingleton<LoginService>();
    std::shared_ptr<LoginService> service = _Container->Resolve<LoginService>();
    if (!service) {
        Complete();
        return;
    }
    // The queue that runs this task keeps it alive until it reports.
    service->Login([this] { OnLoggedIn(); });
}

void LoginTask::OnLoggedIn() {
    if (auto queue = _Container->Resolve<ServerClientUtils::RequestQueue>())
        _Container->RegisterInstance<Utils::IPlayerIdProvider>(queue);
    Complete();
}

}  // namespace fox::backend::Login

FOX_TYPE(fox::backend::Login::LoginTask)
