#pragma once

#include <memory>

#include "match-network/items/ClientContextDataGroup.h"
#include "services/analytics/EventDataBase.h"

namespace fox::services::analytics {

// "BattleStartEquipment" as it is made: the definition id of the selected set's item in each slot,
// none for an empty slot (a later item of a slot's group takes the slot).
class BattleStartEquipmentEvent final : public EventDataBase {
public:
    BattleStartEquipmentEvent(std::shared_ptr<core::SignalBus> signalBus,
                              std::shared_ptr<matchnet::match::MatchData> matchData,
                              std::shared_ptr<matchnet::ClientContextDataGroup> clientContextDataGroup);

private:
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
};

}  // namespace fox::services::analytics
