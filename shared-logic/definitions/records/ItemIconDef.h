/*
 * Declares a Def record that adds an icon path.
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

class ItemIconDef : public shared::protocol::Def {
    FOX_CLASS(ItemIconDef, "CorvidLib.SharedLogic.ItemIconDef", shared::protocol::Def)
public:
    // Just the path is kept; the record has no member for a loaded icon.
    rt::Nullable<std::string> IconPath;
    FOX_RECORD(ItemIconDef, FOX_KEY(0, Id), FOX_KEY(1, IconPath))
};

}  // namespace fox::shared
