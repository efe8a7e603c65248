/*
 * Holds a definition record that gives an inherited Id an integer rarity, which is 0 when nothing
 * has set it.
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

class ItemRarityDef : public shared::protocol::Def {
    FOX_CLASS(ItemRarityDef, "CorvidLib.SharedLogic.ItemRarityDef", shared::protocol::Def)
public:
    int32_t Rarity = 0;
    FOX_RECORD(ItemRarityDef, FOX_KEY(0, Id), FOX_KEY(1, Rarity))
};

}  // namespace fox::shared
