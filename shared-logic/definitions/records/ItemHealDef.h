/*
 * Declares a Def record of healing settings that also implements the network and client config
 * interfaces.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"
#include "shared-logic/definitions/IClientConfigDef.h"
#include "shared-logic/definitions/INetworkDef.h"

namespace fox::shared::protocol {

class ItemHealDef : public shared::protocol::Def, public INetworkDef, public IClientConfigDef {
    FOX_CLASS(ItemHealDef, "CommonProtocol.ItemHealDef", shared::protocol::Def, INetworkDef, IClientConfigDef)
public:
    int32_t InstaHeal = 0;
    // The tick settings are separate fields: amount and number are integers, the delay is a float.
    int32_t TickHeal = 0;
    float TickDelay = 0.0f;
    int32_t TickNumber = 0;
    float PercentAutoUseable = 0.0f;
    float PercentAutoUseThreshold = 0.0f;
    bool AutoUsedIfEffective = false;
    // Despite its name this is a float, not an enum, and it starts at 0.
    float HealingType = 0.0f;
    // Keys 1 to 8 follow the order in which the fields are declared.
    FOX_RECORD(ItemHealDef, FOX_KEY(0, Id), FOX_KEY(1, InstaHeal), FOX_KEY(2, TickHeal),
               FOX_KEY(3, TickDelay), FOX_KEY(4, TickNumber), FOX_KEY(5, PercentAutoUseable),
               FOX_KEY(6, PercentAutoUseThreshold), FOX_KEY(7, AutoUsedIfEffective), FOX_KEY(8, HealingType))
};

}  // namespace fox::shared::protocol
