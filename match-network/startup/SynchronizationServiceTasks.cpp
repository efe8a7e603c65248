/*
 * Creates the SynchronizationService in the game container and later removes and unloads it. The
 * two tasks share only that container, so the unload resolves the service from it.
 */
#include "match-network/startup/SynchronizationServiceTasks.h"

#include "core/tasks/generic/GenericTaskSupport.h"
#include "match-network/state/SynchronizationService.h"

namespace fox::matchnet {

// AutoCompletedRun uses the container without a check of its own, so a missing one must fail the
// task before the base class takes over.
void SynchronizationServiceInitializationTask::Run() {
    if (!_Container) return Fail(core::detail::MissingDependency<core::GameContainer>(*this, "_Container"));
    AutoCompletedTask::Run();
}

// Both registrations come before BuildUp and LoadService, so the service can already be resolved
// by either type while it loads.
void SynchronizationServiceInitializationTask::AutoCompletedRun() {
    auto service = std::make_shared<SynchronizationService>();
    _Container->RegisterInstance(service);
    _Container->RegisterInstance<ISnapshotReceiver>(service);
    _Container->BuildUp(service);
    service->LoadService();
}

// The local pointer is taken before unregistering, and keeps the service alive for its
// UnloadService call. With no container the task simply completes.
void SynchronizationServiceUnloadTask::AutoCompletedRun() {
    if (!_Container) return;
    auto service = _Container->Resolve<SynchronizationService>();
    _Container->Unregister<ISnapshotReceiver>();
    _Container->Unregister<SynchronizationService>();
    if (service) service->UnloadService();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::SynchronizationServiceInitializationTask)
FOX_TYPE(fox::matchnet::SynchronizationServiceUnloadTask)
