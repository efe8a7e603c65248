/*
 * Declares a Def record whose data is the Id alone, with a level filled in afterwards.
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

class ItemMaxLevelDef : public shared::protocol::Def {
    FOX_CLASS(ItemMaxLevelDef, "CorvidLib.SharedLogic.ItemMaxLevelDef", shared::protocol::Def)
public:
    // Not in the page: computed after loading.
    int32_t MaxLevel = 0;
    // MaxLevel has no key, so it reads 0 until it is computed.
    FOX_RECORD(ItemMaxLevelDef, FOX_KEY(0, Id))
};

}  // namespace fox::shared
