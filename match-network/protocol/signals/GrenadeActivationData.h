/*
 * Gives grenades an activation type of their own while reusing the fields and constructors of
 * ViewActivationData.
 */
#pragma once

#include "match-network/protocol/signals/ViewActivationData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A grenade's activation.
class GrenadeActivationData : public ViewActivationData {
    // The base named here is ActivationData, although the C++ base is ViewActivationData.
    FOX_CLASS(GrenadeActivationData, "GameServerProtocol.Sources.Signals.GrenadeActivationData",
              ActivationData)
public:
    GrenadeActivationData() = default;
    using ViewActivationData::ViewActivationData;

    FOX_RECORD(GrenadeActivationData, FOX_KEY(0, TimeStamp), FOX_KEY(1, NetworkData),
               FOX_KEY(2, EquipmentIdData))
};

}  // namespace fox::matchnet::protocol
