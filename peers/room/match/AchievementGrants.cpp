/*
 * Hits are collected per victim until it dies; the death consumes them and turns them into grants,
 * which are counted per unit and priced as they are made. The caller supplies the time, so Hit and
 * Died must be given the same clock. The first-kill flag and the counts are never reset, so one
 * object serves one match.
 */
#include "peers/room/match/AchievementGrants.h"

namespace fox::peers::matchhost {

using shared::protocol::PointType;

void AchievementGrants::Hit(std::int32_t victim, std::int32_t attacker, std::int32_t nowMs) {
    if (victim != attacker) hits_[victim][attacker] = nowMs;
}

AchievementGrants::Grants AchievementGrants::Died(std::int32_t victim, std::optional<std::int32_t> author,
                                                  std::int32_t nowMs) {
    Grants grants;
    // Taken out before the early return, so even a death that earns nothing clears the hits and
    // they cannot give an assist in the victim's next life.
    auto hits = hits_.extract(victim);
    if (!author || *author == victim) return grants;
    // Tested after the author check: a unit that kills itself does not use up the first kill.
    if (!firstBlood_) {
        firstBlood_ = true;
        grants.push_back(Grant(*author, PointType::FirstBlood));
    }
    // The window is inclusive: a hit at 5000 helps a death at 15000, but not one at 15001.
    if (hits)
        for (const auto& [helper, at] : hits.mapped())
            if (helper != *author && nowMs - at <= kAssistWindowMs)
                grants.push_back(Grant(helper, PointType::Assist));
    return grants;
}

AchievementGrants::Grants AchievementGrants::ToNeutral(const std::vector<std::int32_t>& units) {
    Grants grants;
    for (std::int32_t unit : units) grants.push_back(Grant(unit, PointType::CapturePointToNeutral));
    return grants;
}

const std::map<PointType, std::int32_t>& AchievementGrants::Of(std::int32_t unit) const {
    static const std::map<PointType, std::int32_t> none;
    auto it = granted_.find(unit);
    return it == granted_.end() ? none : it->second;
}

std::shared_ptr<matchnet::protocol::AchievementData> AchievementGrants::Grant(std::int32_t unit,
                                                                              PointType type) {
    // Counted even when the config has no price and the grant carries 0 points.
    ++granted_[unit][type];
    std::int32_t points = 0;
    if (values_ && values_->Dictionary)
        if (const auto* value = values_->Dictionary->TryGetValue(type)) points = value->Value;
    return std::make_shared<matchnet::protocol::AchievementData>(
        std::make_shared<shared::protocol::IdIntData>(unit), static_cast<std::uint8_t>(type), points);
}

}  // namespace fox::peers::matchhost
