#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::protocol {

class ItemDef : public protocol::Def {
    FOX_CLASS(ItemDef, "CommonProtocol.ItemDef", protocol::Def)
public:
    FOX_RECORD(ItemDef, FOX_KEY(0, Id))
};

}  // namespace fox::protocol
