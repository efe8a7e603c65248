/*
 * Declares a Def record with two shared ComplexValue pointers next to the inherited Id.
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

class ItemAugmentDef : public shared::protocol::Def {
    FOX_CLASS(ItemAugmentDef, "CorvidLib.SharedLogic.ItemAugmentDef", shared::protocol::Def)
public:
    // A default-built record has both pointers null, so check them before use.
    std::shared_ptr<ComplexValue> AimTime;
    std::shared_ptr<ComplexValue> DefaultSensitivity;
    FOX_RECORD(ItemAugmentDef, FOX_KEY(0, Id), FOX_KEY(1, AimTime), FOX_KEY(2, DefaultSensitivity))
};

}  // namespace fox::shared
