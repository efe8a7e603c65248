#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemUpgradeByLevelDef : public protocol::Def {
    FOX_CLASS(ItemUpgradeByLevelDef, "CorvidLib.SharedLogic.ItemUpgradeByLevelDef", protocol::Def)
public:
    FOX_RECORD(ItemUpgradeByLevelDef, FOX_KEY(0, Id))
};

}  // namespace fox::shared
