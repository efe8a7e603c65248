#pragma once

#include <cstdint>
#include <utility>

#include "runtime/DateTime.h"
#include "runtime/Object.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// A weapon's fire-rate and burst state. The time comes from the clock it is given (the engine's in the
// client), never from the system clock, so the fire rate does not jump with the wall clock.
class ShootTrigger : public rt::Object {
    FOX_CLASS(ShootTrigger, "CommonProtocol.Data.ShootTrigger", rt::Object)
public:
    ShootTrigger() = default;
    explicit ShootTrigger(Provider<rt::DateTime()> utcNow) : UtcNow(std::move(utcNow)) {}

    // The current UTC time.
    Provider<rt::DateTime()> UtcNow;
    // Seconds after a shot during which the trigger stays active.
    Provider<float()> MinActiveTime;
    // Shots in one burst.
    Provider<std::int32_t()> QueueCount;
    std::int32_t CurrentQueueCount = 0;

    rt::DateTime LastShootTime() const { return lastShootTime_; }

    void Activate() {
        lastShootTime_ = UtcNow();
        ++CurrentQueueCount;
    }
    bool IsActive() const { return (UtcNow() - lastShootTime_).TotalSeconds() <= MinActiveTime(); }
    // More shots since the last reset than one burst allows.
    bool IsQueueEmpty() const { return QueueCount() < CurrentQueueCount; }
    void ResetQueue() { CurrentQueueCount = 0; }

private:
    rt::DateTime lastShootTime_;
};

}  // namespace fox::shared::protocol
