#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/signals/AttackNetworkSignal.h"
#include "peers/room/RoomPlugin.h"
#include "runtime/InplaceFunction.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::peers::matchhost {

// The match host's relay of the attacks the other clients draw: a shot or a blow goes from the
// actor that controls its source unit to every other actor of the room. The sender already drew it
// (its clients send such batches back to themselves); the damage that comes with it is judged apart.
class AttackRelay {
public:
    // The rules' view of the match: whether the sender controls a unit (logging the refusal when it
    // does not), the most hit records one shot of a unit may carry, and how a drop is logged.
    // Made at every attack: the functions live inside it, never on the heap.
    struct Match {
        rt::InplaceFunction<bool(const std::shared_ptr<shared::protocol::IdIntData>& unit, const char* what),
                            32>
            Controls;
        rt::InplaceFunction<std::int32_t(std::int32_t unit), 32> MostRays;
        rt::InplaceFunction<void(const std::string& what), 32> Refuse;
    };

    // A blow strikes one target: its attack carries one record.
    static constexpr std::int32_t kMeleeHits = 1;

    // The room's active actors but the sender: who hears what the sender drew itself.
    static std::vector<std::int32_t> Others(const room::IRoomPluginHost& host, std::int32_t sender);

    // Relays a shot (`shot`) or a blow, or drops it with a log line.
    static void Relay(room::IRoomPluginHost& host, std::int32_t sender,
                      const std::shared_ptr<matchnet::protocol::AttackNetworkSignal>& attack, bool shot,
                      const Match& match);
};

}  // namespace fox::peers::matchhost
