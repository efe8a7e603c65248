/*
 * Declares a Def record that adds no fields of its own.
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

class ItemCameraRecoilDef : public shared::protocol::Def {
    FOX_CLASS(ItemCameraRecoilDef, "CorvidLib.SharedLogic.ItemCameraRecoilDef", shared::protocol::Def)
public:
    // The inherited Id is the sole keyed field, so a record carries nothing more.
    FOX_RECORD(ItemCameraRecoilDef, FOX_KEY(0, Id))
};

}  // namespace fox::shared
