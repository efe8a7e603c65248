/*
 * Declares a Def record that holds two ComplexValue objects through shared pointers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemAimingDef : public shared::protocol::Def {
    FOX_CLASS(ItemAimingDef, "CorvidLib.SharedLogic.ItemAimingDef", shared::protocol::Def)
public:
    // Both pointers start null, and copying the record shares the values they point to rather than
    // cloning them.
    std::shared_ptr<ComplexValue> Sensitivity;
    std::shared_ptr<ComplexValue> Depth;
    FOX_RECORD(ItemAimingDef, FOX_KEY(0, Id), FOX_KEY(1, Sensitivity), FOX_KEY(2, Depth))
};

}  // namespace fox::shared
