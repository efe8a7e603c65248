/*
 * Declares a Def record whose one added field is a list of strings.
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

class ItemCompatibleGroupsDef : public shared::protocol::Def {
    FOX_CLASS(ItemCompatibleGroupsDef, "CorvidLib.SharedLogic.ItemCompatibleGroupsDef", shared::protocol::Def)
public:
    // A null list differs from an empty one, and single entries can be null too.
    rt::Nullable<std::vector<rt::Nullable<std::string>>> CompatibleUpgrades;
    FOX_RECORD(ItemCompatibleGroupsDef, FOX_KEY(0, Id), FOX_KEY(1, CompatibleUpgrades))
};

}  // namespace fox::shared
