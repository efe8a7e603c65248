/*
 * Gives a battle purchase its own activation data type, with state and constructors inherited from
 * ViewActivationData.
 */
#pragma once

#include "match-network/protocol/signals/ViewActivationData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The data of a consumable bought in battle.
class ConsumableBuyData : public ViewActivationData {
    // The base named here is ActivationData, although the direct C++ base is ViewActivationData.
    FOX_CLASS(ConsumableBuyData, "GameServerProtocol.Sources.Signals.ConsumableBuyData", ActivationData)
public:
    ConsumableBuyData() = default;
    using ViewActivationData::ViewActivationData;

    FOX_RECORD(ConsumableBuyData, FOX_KEY(0, TimeStamp), FOX_KEY(1, NetworkData), FOX_KEY(2, EquipmentIdData))
};

}  // namespace fox::matchnet::protocol
