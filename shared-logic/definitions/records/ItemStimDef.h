#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::protocol {

class ItemStimDef : public protocol::Def {
    FOX_CLASS(ItemStimDef, "CommonProtocol.ItemStimDef", protocol::Def)
public:
    int32_t SpeedMod = 0;
    FOX_RECORD(ItemStimDef, FOX_KEY(0, Id), FOX_KEY(1, SpeedMod))
};

}  // namespace fox::protocol
