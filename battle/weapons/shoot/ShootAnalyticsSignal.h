#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/signals/DamageData.h"
#include "runtime/Object.h"

namespace fox::battle::weapons {

// The damage records of one of the local player's shots, for the analytics.
class ShootAnalyticsSignal final : public rt::Object {
    FOX_CLASS(ShootAnalyticsSignal, "FG.Analytics.ShootAnalyticsSignal", rt::Object)
public:
    ShootAnalyticsSignal() = default;
    explicit ShootAnalyticsSignal(
        rt::Nullable<std::vector<std::shared_ptr<matchnet::protocol::DamageData>>> damageDatas)
        : DamageDatas(std::move(damageDatas)) {}
    rt::Nullable<std::vector<std::shared_ptr<matchnet::protocol::DamageData>>> DamageDatas;
};

}  // namespace fox::battle::weapons
