/*
 * Holds a definition record whose payload is a ComplexValue object behind a shared pointer.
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

class ItemRPDef : public shared::protocol::Def {
    FOX_CLASS(ItemRPDef, "CorvidLib.SharedLogic.ItemRPDef", shared::protocol::Def)
public:
    // Null until something sets it, so test it before dereferencing; copies of the pointer share
    // one object.
    std::shared_ptr<ComplexValue> Value;
    FOX_RECORD(ItemRPDef, FOX_KEY(0, Id), FOX_KEY(1, Value))
};

}  // namespace fox::shared
