/*
 * Allows challenge progress only as far as the batch itself shows the deeds behind it. Back takes
 * the event from the command's record, adds up what the match reports or the currency gains
 * support, and compares that with what earlier commands claimed under the same key in taken_.
 * ReportBacks holds the rule for each battle type and judges one report at a time.
 */
#include "peers/backend/ChallengeGrants.h"

#include <array>
#include <cmath>
#include <string_view>

#include "peers/backend/BattleGrants.h"
#include "shared-logic/base/EnumNames.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"

namespace fox::peers {

namespace {

using shared::ChallengeParameterType;
using shared::ChallengeType;
using shared::protocol::PointType;

// Absent parameters, a missing entry and a null value all come back as empty text, so Back can
// build keys from the result without further tests.
std::string ParameterOf(const shared::ChallengeEvent& e, ChallengeParameterType type) {
    if (e.Parameters.IsNull()) return {};
    const auto* value = e.Parameters->TryGetValue(type);
    return value ? value->ValueOr(std::string()) : std::string();
}

// Repeats count: a list with BoomMaster twice and BoomDestroyer once gives 3 for Grenade.
std::int64_t AchievementsOf(const link::MatchReportParticipant& me,
                            std::initializer_list<std::string_view> names) {
    std::int64_t count = 0;
    for (PointType point : me.Achievements)
        for (std::string_view name : names)
            if (shared::protocol::PointTypeName(point) == name) ++count;
    return count;
}

// Rounds up, so 0.2 healed backs 1, while NaN, infinity and amounts of zero or less back nothing.
std::int64_t Healed(float amount) {
    return std::isfinite(amount) && amount > 0 ? static_cast<std::int64_t>(std::ceil(amount)) : 0;
}

// What one report backs of a battle's challenge type (with its event's parameter where it counts).
std::int64_t ReportBacks(const link::MatchReport& match, const link::MatchReportParticipant& me,
                         ChallengeType type, const std::string& achievement) {
    const bool won = me.Result == shared::MatchResult::Win;
    switch (type) {
        case ChallengeType::Play:
        case ChallengeType::PlayOnMap:
        case ChallengeType::PlayMode: return 1;
        case ChallengeType::Win:
        case ChallengeType::WinOnMap:
        case ChallengeType::WinMode: return won ? 1 : 0;
        case ChallengeType::Kill:
        case ChallengeType::KillWeapon: return me.Kills;
        case ChallengeType::Assist: return me.Assists;
        case ChallengeType::Achieve: return AchievementsOf(me, {achievement});
        case ChallengeType::Grenade: return AchievementsOf(me, {"BoomDestroyer", "BoomMaster"});
        case ChallengeType::Invader:
            return AchievementsOf(me, {"CapturePointToCapturedInitiator", "CapturePointToCapturedAssist",
                                       "CapturePointBackToCaptured"});
        // Each part is rounded by itself: 10.2 health and 5.3 armor back 11 + 6 = 17, not 16.
        case ChallengeType::Heal: return Healed(me.HealedHealth) + Healed(me.HealedArmor);
        case ChallengeType::HealHealth: return Healed(me.HealedHealth);
        case ChallengeType::HealArmor: return Healed(me.HealedArmor);
        // Back deals with these two before it asks the reports.
        case ChallengeType::Earn:
        case ChallengeType::Ad: break;
    }
    (void)match;
    return 0;
}

}  // namespace

Backing ChallengeGrants::Back(const GrantCommand& command, shared::SharedLogicCore&) {
    const auto* record = dynamic_cast<const S::ChallengesModule_AddProgress*>(command.read.record.get());
    if (!record || !record->challengeEvent) return Backing::No("challenge event");
    const shared::ChallengeEvent& event = *record->challengeEvent;
    const std::string typeName(shared::EnumName(event.ChallengeType));
    // A negative amount would lower taken_ and so make room for a later claim beyond the evidence.
    if (event.Amount < 0) return Backing::No("evidence of a negative " + typeName + " progress");
    // The advert network's outcomes back it (AdvertGrants).
    if (event.ChallengeType == ChallengeType::Ad) return Backing::No("");
    // Only Earn and Achieve add their parameter to the key. KillWeapon events for different
    // weapons share one total: with 5 kills reported, 3 for one weapon leave 2 for all others.
    std::string key = typeName;
    std::int64_t backs = 0;
    std::string of;
    if (event.ChallengeType == ChallengeType::Earn) {
        const std::string currency = ParameterOf(event, ChallengeParameterType::CurrencyType);
        key += " " + currency;
        // Any id without this prefix backs 0, so gains of ordinary items cannot pass as earnings.
        backs = currency.starts_with("CURRENCY") ? gained_(currency) : 0;
        of = "the batch's gains of " + (currency.empty() ? std::string("no currency") : currency);
    } else {
        const std::string achievement = ParameterOf(event, ChallengeParameterType::AchieveType);
        if (event.ChallengeType == ChallengeType::Achieve) key += " " + achievement;
        for (const auto& [match, me] : battles_().StatisticsBacked())
            backs += ReportBacks(*match, *me, event.ChallengeType, achievement);
        of = "the batch's match reports";
    }
    std::int64_t& taken = taken_[key];
    // With 7 backed and 5 taken, a claim of 2 passes and one of 3 is refused. A refused claim
    // leaves the total at 5.
    if (taken + event.Amount > backs)
        return Backing::No("evidence of " + key + " progress " + std::to_string(taken + event.Amount) + " (" +
                           of + " back " + std::to_string(backs) + ")");
    taken += event.Amount;
    return Backing::Yes();
}

}  // namespace fox::peers
