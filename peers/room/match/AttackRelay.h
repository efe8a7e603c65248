#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match-network/protocol/signals/AttackNetworkSignal.h"
#include "peers/room/RoomPlugin.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::peers::matchhost {

// The match host's relay of the attacks the other clients draw: a shot or a blow goes from the
// actor that controls its source unit to every other actor of the room. The sender already drew it
// (its clients send such batches back to themselves); the damage that comes with it is judged apart.
class AttackRelay {
public:
    // The rules' view of the match: whether the sender controls a unit (logging the refusal when it
    // does not), the most hit records one shot of a unit may carry, and how a drop is logged.
    struct Match {
        std::function<bool(const std::shared_ptr<shared::protocol::IdIntData>& unit, const char* what)>
            Controls;
        std::function<std::int32_t(std::int32_t unit)> MostRays;
        std::function<void(const std::string& what)> Refuse;
    };

    // A blow strikes one target: its attack carries one record.
    static constexpr std::int32_t kMeleeHits = 1;

    // Relays a shot (`shot`) or a blow, or drops it with a log line.
    static void Relay(room::IRoomPluginHost& host, std::int32_t sender,
                      const std::shared_ptr<matchnet::protocol::AttackNetworkSignal>& attack, bool shot,
                      const Match& match);
};

}  // namespace fox::peers::matchhost
