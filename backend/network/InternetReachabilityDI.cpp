/*
 * Registers the component itself as the container's IInternetReachability, then copies its
 * verified state into the wait event at each Update.
 */
#include "backend/network/InternetReachabilityDI.h"

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"

namespace fox::backend {

void InternetReachabilityDI::Start() {
    core::ContainerHolder::Container()->RegisterInstance<IInternetReachability>(
        core::ShareEngineObject<IInternetReachability>(this));
    // A status set before the start is kept, unless it is Offline.
    if (status() == Status::Offline) SetStatus(Status::PendingVerification);
}

void InternetReachabilityDI::Update() {
    if (HasInternet()) {
        _manualResetEvent.Set();
    } else {
        _manualResetEvent.Reset();
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::InternetReachabilityDI)
