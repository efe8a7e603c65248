/*
 * Declares the controller that keeps a unit's damage slow-down as a single end time: a hit sets it
 * ahead of the clock, death clears it, and the frame update compares it with the current time. The
 * damage callback holds the object's address, so the subscription must not outlast the object. The
 * destructor sees to that by calling Dispose.
 */
#pragma once

#include <memory>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::movement {

// Slows a unit for a while after each hit it takes and applies the crouch speed factor.
class MovementBuffController final : public DataGroupController<MovementDataGroup>, public rt::IDisposable {
    FOX_CLASS(MovementBuffController, "GamePlay.Movement.MovementBuffController",
              DataGroupController<MovementDataGroup>, rt::IDisposable)
public:
    MovementBuffController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                           std::shared_ptr<core::ILogger> logger,
                           std::shared_ptr<MovementBuffSettings> settings,
                           std::shared_ptr<core::SignalBus> signalBus);
    ~MovementBuffController() override { Dispose(); }

    void UpdateController() override;
    void OnDeath(const DeathLocalSignal& signal);
    void Dispose() override;

    float FixedTime() const { return _FixedTime; }

private:
    void OnDamage(const matchnet::protocol::ApplyDamageSignal& signal);

    std::shared_ptr<MovementBuffSettings> _Settings;
    std::shared_ptr<core::SignalBus> _SignalBus;
    // The moment the slow-down ends, on the engine::Time::time() clock, not a duration; 0 before
    // the first hit and after a death.
    float _FixedTime = 0;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::movement
