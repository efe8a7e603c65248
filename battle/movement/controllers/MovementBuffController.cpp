/*
 * Turns damage signals into a temporary speed factor and keeps the crouch factor up to date. The
 * damage callback only records when the penalty ends; the frame update works out from that time
 * how far the penalty has run and writes both factors into MoveData, where walking multiplies them
 * into its speed. Hits are recorded whether or not the unit is local, but the factors are written
 * only for a local one.
 */
#include "battle/movement/controllers/MovementBuffController.h"

#include <utility>

#include "battle/common/movement/MovementUtils.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::battle::movement {

MovementBuffController::MovementBuffController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                               std::shared_ptr<core::ILogger> logger,
                                               std::shared_ptr<MovementBuffSettings> settings,
                                               std::shared_ptr<core::SignalBus> signalBus)
    : DataGroupController(data, std::move(logger)),
      _Settings(std::move(settings)),
      _SignalBus(std::move(signalBus)) {
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<matchnet::protocol::ApplyDamageSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ApplyDamageSignal>& s) {
                if (s) OnDamage(*s);
            },
            this);
}

void MovementBuffController::OnDamage(const matchnet::protocol::ApplyDamageSignal& signal) {
    if (!Data || !Data->IdData || !signal.DamageDatas) return;
    for (const auto& damage : *signal.DamageDatas) {
        // A later hit restarts the penalty.
        if (damage && damage->Receiver && damage->Receiver->Id == Data->IdData->Id)
            _FixedTime = engine::Time::time() + _Settings->DemageBuffTime;
    }
}

void MovementBuffController::OnDeath(const DeathLocalSignal&) {
    // An end time of 0 lies in the past once the clock runs, so the next update puts the factor
    // back to 1.
    _FixedTime = 0;
}

void MovementBuffController::UpdateController() {
    if (!Data || !Data->MoveData || !IsLocal(Data->LocalData.get())) return;
    shared::protocol::MoveData& move = *Data->MoveData;
    const float now = engine::Time::time();
    const float length = _Settings->DemageBuffTime;
    if (now <= _FixedTime) {
        // With a length of 2 and a hit at 10 the end is 12, so at 10.5 t is (10.5 - 10) / 2 =
        // 0.25. A length of 0 takes 1 instead of dividing by zero.
        const float t = length > 0 ? (now - (_FixedTime - length)) / length : 1.0f;
        move.DamageSpeedMod =
            engine::Mathf::Lerp(1.0f, _Settings->DemageBuffValue, _Settings->DamageBuffCurve.Evaluate(t));
    } else {
        move.DamageSpeedMod = 1;
    }
    move.CrouchSpeedMod = move.IsCrouching ? _Settings->CrouchBufffValue : 1.0f;
}

void MovementBuffController::Dispose() {
    links_.Reset();
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::MovementBuffController)
