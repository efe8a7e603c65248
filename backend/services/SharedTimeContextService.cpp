/*
 * Answers what time it is from the shared clock and logs when that clock gains or loses
 * synchronisation. The log handlers are added at load and taken off at unload or destruction,
 * whichever comes first.
 */
#include "backend/services/SharedTimeContextService.h"

#include "engine/time/Time.h"

namespace fox::backend {

SharedTimeContextService::~SharedTimeContextService() {
    // A service dropped without its unload must not leave handlers on the clock.
    RemoveSubscriptions();
}

rt::DateTime SharedTimeContextService::UtcNow() {
    if (SharedTime* time = _SharedTime.get()) return time->Now();
    return rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
}

bool SharedTimeContextService::IsInitialized() const {
    const SharedTime* time = _SharedTime.get();
    return time != nullptr && time->Inited;
}

void SharedTimeContextService::Load() {
    SharedTime* time = _SharedTime.get();
    // A second Load without an Unload between would overwrite the subscription handles, and the
    // first handlers could no longer be removed.
    if (time == nullptr || subscribedTo_) return;
    onSync_ = time->AddOnTimeSync([this] {
        if (_Logger) _Logger->Log("on sync");
    });
    onDesync_ = time->AddOnTimeDesync([this] {
        if (_Logger) _Logger->Log("on desync");
    });
    subscribedTo_ = _SharedTime;
}

void SharedTimeContextService::Unload() {
    RemoveSubscriptions();
}

void SharedTimeContextService::RemoveSubscriptions() {
    // Removal goes to the clock remembered at load, not to whatever _SharedTime holds now.
    // Clearing it afterwards makes a repeated call do nothing, as when the destructor follows
    // Unload.
    if (SharedTime* time = subscribedTo_.get()) {
        time->RemoveOnTimeSync(onSync_);
        time->RemoveOnTimeDesync(onDesync_);
    }
    subscribedTo_ = {};
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::SharedTimeContextService)
