#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::protocol {

class ItemDurationDef : public protocol::Def {
    FOX_CLASS(ItemDurationDef, "CommonProtocol.ItemDurationDef", protocol::Def)
public:
    int32_t Duration = 0;
    FOX_RECORD(ItemDurationDef, FOX_KEY(0, Id), FOX_KEY(1, Duration))
};

}  // namespace fox::protocol
