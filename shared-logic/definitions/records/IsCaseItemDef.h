/*
 * Declares a Def record that adds one flag, false by default.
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

class IsCaseItemDef : public shared::protocol::Def {
    FOX_CLASS(IsCaseItemDef, "CorvidLib.SharedLogic.IsCaseItemDef", shared::protocol::Def)
public:
    bool IsCaseItem = false;
    // Id is not declared here but inherited through Def; it takes key 0.
    FOX_RECORD(IsCaseItemDef, FOX_KEY(0, Id), FOX_KEY(1, IsCaseItem))
};

}  // namespace fox::shared
