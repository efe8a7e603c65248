/*
 * Sends a dead unit's damage history together with the personal scores and a list of integers
 * about the killer. The history is polymorphic, while the score is one concrete record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/signals/IDamageStatistics.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "match-network/protocol/signals/PersonalScore.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The damage history shown after the unit's death.
class DeathStatisticsNetworkSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(DeathStatisticsNetworkSignal, "GameServerProtocol.Sources.Signals.DeathStatisticsNetworkSignal",
              rt::Object, INetworkSignal)
public:
    DeathStatisticsNetworkSignal() = default;
    // Each argument is taken by value and moved into its field, so a caller that moves its lists
    // in avoids copying them.
    DeathStatisticsNetworkSignal(rt::Nullable<std::vector<std::shared_ptr<IDamageStatistics>>> damageHistory,
                                 std::shared_ptr<fox::matchnet::protocol::PersonalScore> personalScore,
                                 rt::Nullable<std::vector<std::int32_t>> killerStats)
        : DamageHistory(std::move(damageHistory)),
          PersonalScore(std::move(personalScore)),
          KillerStats(std::move(killerStats)) {}

    // The elements are held through the interface, which is declared as a union, so entries of
    // different concrete types can share one list.
    rt::Nullable<std::vector<std::shared_ptr<IDamageStatistics>>> DamageHistory;
    std::shared_ptr<fox::matchnet::protocol::PersonalScore> PersonalScore;
    rt::Nullable<std::vector<std::int32_t>> KillerStats;
    FOX_RECORD(DeathStatisticsNetworkSignal, FOX_KEY(0, DamageHistory), FOX_KEY(1, PersonalScore),
               FOX_KEY(2, KillerStats))
};

}  // namespace fox::matchnet::protocol
