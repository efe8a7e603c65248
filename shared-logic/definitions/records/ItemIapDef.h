/*
 * Declares a Def record that links an item to a purchase id.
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

class ItemIapDef : public shared::protocol::Def {
    FOX_CLASS(ItemIapDef, "CorvidLib.SharedLogic.ItemIapDef", shared::protocol::Def)
public:
    // This is distinct from the inherited Id and can be null.
    rt::Nullable<std::string> IapId;
    FOX_RECORD(ItemIapDef, FOX_KEY(0, Id), FOX_KEY(1, IapId))
};

}  // namespace fox::shared
