/*
 * Chooses the IInternetReachability for the container according to `UseStub`, registering the
 * concrete class first and then the interface as a lookup of it, so both names lead to one
 * instance.
 */
#include "backend/network/InternetReachabilityInit.h"

#include "backend/network/InternetReachabilityBackendTcpPing.h"
#include "backend/network/InternetReachabilityStub.h"
#include "core/di/ContainerExtensions.h"
#include "core/di/ContainerHolder.h"

namespace fox::backend {

void InternetReachabilityInit::Start() {
    auto container = core::ContainerHolder::Container();
    // The lambdas kept by the container capture this plain pointer; an owning one would make the
    // container keep itself alive.
    core::Container* self = container.get();
    if (UseStub) {
        container->RegisterSingleton<InternetReachabilityStub>();
        container->RegisterCustom<IInternetReachability>(
            [self] { return self->Resolve<InternetReachabilityStub>(); });
    } else {
        core::ContainerExtensions::RegisterUnitySingleton<InternetReachabilityBackendTcpPing>(*container, {},
                                                                                              true);
        container->RegisterCustom<IInternetReachability>(
            [self] { return self->Resolve<InternetReachabilityBackendTcpPing>(); });
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::InternetReachabilityInit)
