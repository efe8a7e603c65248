#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/signals/AchievementData.h"
#include "shared-logic/data/PointType.h"

namespace fox::peers::matchhost {

// The achievements the host judges from what it saw itself: the match's first kill, the help of
// whoever hurt a victim shortly before its death, and a point brought back to neutral. Points are
// the config's values (0 for a kind it does not price).
class AchievementGrants {
public:
    using Grants = std::vector<std::shared_ptr<matchnet::protocol::AchievementData>>;
    static constexpr std::int32_t kAssistWindowMs = 10000;

    explicit AchievementGrants(std::shared_ptr<const matchnet::match::PointsValuesConfig> values = nullptr)
        : values_(std::move(values)) {}

    // Damage the host applied to `victim` by another unit, on the match clock.
    void Hit(std::int32_t victim, std::int32_t attacker, std::int32_t nowMs);
    // The victim died: by `author` when another unit killed it, else by its own hand (none).
    Grants Died(std::int32_t victim, std::optional<std::int32_t> author, std::int32_t nowMs);
    // The units of the team that brought a point back to neutral.
    Grants ToNeutral(const std::vector<std::int32_t>& units);

    // How many of each kind a unit was granted in this match.
    const std::map<shared::protocol::PointType, std::int32_t>& Of(std::int32_t unit) const;

private:
    std::shared_ptr<matchnet::protocol::AchievementData> Grant(std::int32_t unit,
                                                               shared::protocol::PointType type);

    std::shared_ptr<const matchnet::match::PointsValuesConfig> values_;
    bool firstBlood_ = false;
    // The last hit of each attacker on each victim since the victim's last death.
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> hits_;
    std::map<std::int32_t, std::map<shared::protocol::PointType, std::int32_t>> granted_;
};

}  // namespace fox::peers::matchhost
