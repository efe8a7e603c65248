/*
 * Declares a Def record that carries a maximum level in its data.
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

class ItemLevelMaxDef : public shared::protocol::Def {
    FOX_CLASS(ItemLevelMaxDef, "CorvidLib.SharedLogic.ItemLevelMaxDef", shared::protocol::Def)
public:
    int32_t MaxLevel = 0;
    // MaxLevel is keyed here, unlike the field of that name in ItemMaxLevelDef.
    FOX_RECORD(ItemLevelMaxDef, FOX_KEY(0, Id), FOX_KEY(1, MaxLevel))
};

}  // namespace fox::shared
