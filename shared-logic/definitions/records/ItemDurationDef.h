/*
 * Declares a Def record with one integer duration, which also implements the network and client
 * config interfaces.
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

class ItemDurationDef : public shared::protocol::Def, public INetworkDef, public IClientConfigDef {
    // The class macro names the same three bases, in the same order, as the class line above.
    FOX_CLASS(ItemDurationDef, "CommonProtocol.ItemDurationDef", shared::protocol::Def, INetworkDef,
              IClientConfigDef)
public:
    int32_t Duration = 0;
    FOX_RECORD(ItemDurationDef, FOX_KEY(0, Id), FOX_KEY(1, Duration))
};

}  // namespace fox::shared::protocol
