/*
 * Runs the login as a start-up step and completes from the login's callback, so the task stays
 * open while a reply is awaited.
 */
#include "backend/login/LoginTask.h"

#include "backend/login/LoginService.h"
#include "backend/requests/RequestQueue.h"
#include "backend/utils/IPlayerIdProvider.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::backend {

void LoginTask::Run() {
    if (!_Container) return Fail(core::detail::MissingDependency<core::Container>(*this, "_Container"));
    // Registration has to precede the Resolve on the next line.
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
    // The queue is published as the player id source only now, before Complete lets the task end.
    if (auto queue = _Container->Resolve<RequestQueue>())
        _Container->RegisterInstance<IPlayerIdProvider>(queue);
    Complete();
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::LoginTask)
