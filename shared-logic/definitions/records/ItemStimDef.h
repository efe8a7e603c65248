/*
 * Holds a definition record that also counts as a network definition and a client config
 * definition.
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

class ItemStimDef : public shared::protocol::Def, public INetworkDef, public IClientConfigDef {
    FOX_CLASS(ItemStimDef, "CommonProtocol.ItemStimDef", shared::protocol::Def, INetworkDef, IClientConfigDef)
public:
    // An integer here, whereas the field of the same name in ItemMovementDef is a float.
    int32_t SpeedMod = 0;
    FOX_RECORD(ItemStimDef, FOX_KEY(0, Id), FOX_KEY(1, SpeedMod))
};

}  // namespace fox::shared::protocol
