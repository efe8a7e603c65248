/*
 * Declares the plain item record, a Def that also carries the INetworkDef interface.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"
#include "shared-logic/definitions/INetworkDef.h"

namespace fox::shared::protocol {

class ItemDef : public shared::protocol::Def, public INetworkDef {
    FOX_CLASS(ItemDef, "CommonProtocol.ItemDef", shared::protocol::Def, INetworkDef)
public:
    // No field is added, so the inherited Id at key 0 is the whole record.
    FOX_RECORD(ItemDef, FOX_KEY(0, Id))
};

}  // namespace fox::shared::protocol
