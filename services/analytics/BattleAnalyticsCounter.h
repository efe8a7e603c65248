#pragma once

#include <cstdint>
#include <memory>

#include "services/analytics/EventDataBase.h"

namespace fox::battle::consumables {
struct GrenadeUsedSignal;
struct FAKUsedSignal;
}  // namespace fox::battle::consumables
namespace fox::battle::weapons {
class ShootAnalyticsSignal;
}

namespace fox::services::analytics {

// The local player's hits (a hit per damaged unit of a shot, head hits apart) and uses of grenades and
// first-aid kits in one battle.
class BattleAnalyticsCounter final : public EventDataBase {
public:
    BattleAnalyticsCounter(std::shared_ptr<core::SignalBus> signalBus,
                           std::shared_ptr<matchnet::match::MatchData> matchData);

    std::int32_t MedKitUsed() const { return _MedKitUsed; }
    std::int32_t GrenadeUsed() const { return _GrenadeUsed; }
    std::int32_t HitAmount() const { return _HitAmount; }
    std::int32_t HeadHitamount() const { return _HeadHitamount; }

private:
    void OnGrenadeUsed(const battle::consumables::GrenadeUsedSignal& signal);
    void OnFAKUsed(const battle::consumables::FAKUsedSignal& signal);
    void OnShoot(const std::shared_ptr<battle::weapons::ShootAnalyticsSignal>& signal);

    std::int32_t _MedKitUsed = 0;
    std::int32_t _GrenadeUsed = 0;
    std::int32_t _HitAmount = 0;
    std::int32_t _HeadHitamount = 0;
};

}  // namespace fox::services::analytics
