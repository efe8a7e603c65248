#pragma once

#include "backend/time/SharedTime.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "runtime/DateTime.h"
#include "runtime/Event.h"

namespace fox::backend {

// One notion of "now" for every client service: the back-end's clock.
class SharedTimeContextService : public core::CoreContextService {
    FOX_CLASS(SharedTimeContextService, "SharedTimeContextService", core::CoreContextService)
    FOX_DEPENDENCIES(SharedTimeContextService, FOX_DEPENDENCY(_SharedTime))
public:
    ~SharedTimeContextService() override;

    // The shared clock's time; the device's UTC clock when there is no shared clock.
    rt::DateTime UtcNow();
    // The shared clock has synchronised with the back-end at least once.
    bool IsInitialized() const;

    void Load() override;
    void Unload() override;

private:
    void RemoveSubscriptions();

    engine::Ref<SharedTime> _SharedTime;
    // The clock the handlers were added to.
    engine::Ref<SharedTime> subscribedTo_;
    rt::Subscription onSync_;
    rt::Subscription onDesync_;
};

}  // namespace fox::backend
