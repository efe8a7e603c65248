/*
 * Holds a definition record with no fields of its own: only the Id inherited from Def is keyed, so
 * records differ by Id alone.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemUpgradeByLevelDef : public shared::protocol::Def {
    FOX_CLASS(ItemUpgradeByLevelDef, "CorvidLib.SharedLogic.ItemUpgradeByLevelDef", shared::protocol::Def)
public:
    FOX_RECORD(ItemUpgradeByLevelDef, FOX_KEY(0, Id))
};

}  // namespace fox::shared
