#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/signals/ActivationData.h"
#include "match-network/protocol/signals/NetworkData.h"
#include "shared-logic/data/EquipmentIdData.h"

namespace fox::matchnet::protocol {

// The layout of the activations that make a networked object (a grenade's, a purchase's): its view and
// the equipment it comes from.
class ViewActivationData : public ActivationData {
public:
    ViewActivationData() = default;
    ViewActivationData(std::int32_t timeStamp,
                       std::shared_ptr<fox::matchnet::protocol::NetworkData> networkData,
                       std::shared_ptr<fox::shared::protocol::EquipmentIdData> equipmentIdData)
        : ActivationData(timeStamp),
          NetworkData(std::move(networkData)),
          EquipmentIdData(std::move(equipmentIdData)) {}

    std::shared_ptr<fox::matchnet::protocol::NetworkData> NetworkData;
    std::shared_ptr<fox::shared::protocol::EquipmentIdData> EquipmentIdData;
};

}  // namespace fox::matchnet::protocol
