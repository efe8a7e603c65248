/*
 * Declares a Def record that adds a material path.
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

class ItemMaterialDef : public shared::protocol::Def {
    FOX_CLASS(ItemMaterialDef, "CorvidLib.SharedLogic.ItemMaterialDef", shared::protocol::Def)
public:
    // The path can be null, and no loaded material is kept beside it.
    rt::Nullable<std::string> MaterialPath;
    FOX_RECORD(ItemMaterialDef, FOX_KEY(0, Id), FOX_KEY(1, MaterialPath))
};

}  // namespace fox::shared
