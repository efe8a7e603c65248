/*
 * Counts grenades, first-aid kits and hits from signals on the bus, from construction until its
 * links are dropped. The aggregator reads the hit totals when it computes the headshot share.
 */
#include "services/analytics/BattleAnalyticsCounter.h"

#include "battle/common/signals/ConsumableSignals.h"
#include "battle/weapons/shoot/ShootAnalyticsSignal.h"

namespace fox::services::analytics {

BattleAnalyticsCounter::BattleAnalyticsCounter(std::shared_ptr<core::SignalBus> signalBus,
                                               std::shared_ptr<matchnet::match::MatchData> matchData)
    : EventDataBase(std::move(signalBus), std::move(matchData)) {
    // Without a bus the counters simply stay at 0.
    if (!_SignalBus) return;
    _Links += _SignalBus->Subscribe<&BattleAnalyticsCounter::OnGrenadeUsed>(this);
    _Links += _SignalBus->Subscribe<&BattleAnalyticsCounter::OnFAKUsed>(this);
    _Links +=
        _SignalBus->Subscribe<battle::weapons::ShootAnalyticsSignal, &BattleAnalyticsCounter::OnShoot>(this);
}

void BattleAnalyticsCounter::OnGrenadeUsed(const battle::consumables::GrenadeUsedSignal&) {
    ++_GrenadeUsed;
}

void BattleAnalyticsCounter::OnFAKUsed(const battle::consumables::FAKUsedSignal&) {
    ++_MedKitUsed;
}

void BattleAnalyticsCounter::OnShoot(const std::shared_ptr<battle::weapons::ShootAnalyticsSignal>& signal) {
    if (!signal || !signal->DamageDatas) return;
    for (const auto& damage : *signal->DamageDatas) {
        // Damage without a receiver is no hit. One shot that damages two receivers, one of them in
        // the head, adds 2 hits and 1 head hit, so head hits never exceed hits.
        if (!damage || !damage->Receiver) continue;
        ++_HitAmount;
        if (damage->DamageTarget == matchnet::protocol::DamageTarget::HeadShot) ++_HeadHitamount;
    }
}

}  // namespace fox::services::analytics
