/*
 * Holds a definition record that gives an inherited Id an integer upgrade price; an unset price
 * reads as 0, not as missing.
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

class ItemUpgradeDef : public shared::protocol::Def {
    FOX_CLASS(ItemUpgradeDef, "CorvidLib.SharedLogic.ItemUpgradeDef", shared::protocol::Def)
public:
    int32_t UpgradePrice = 0;
    FOX_RECORD(ItemUpgradeDef, FOX_KEY(0, Id), FOX_KEY(1, UpgradePrice))
};

}  // namespace fox::shared
