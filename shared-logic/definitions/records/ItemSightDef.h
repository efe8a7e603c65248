/*
 * Holds the sight settings of a definition: two integer fields of view and the aiming UI.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemSightDef : public shared::protocol::Def {
    FOX_CLASS(ItemSightDef, "CorvidLib.SharedLogic.ItemSightDef", shared::protocol::Def)
public:
    int32_t WeaponFOV = 0;
    int32_t ViewFOV = 0;
    rt::Nullable<std::string> AimingUI;
    // The object loaded from AimingUI by the records' post-processing.
    std::shared_ptr<rt::Object> _AimingUIPrefab;
    // The loaded prefab has no key, so the record carries only the AimingUI text and the pointer
    // is null right after reading.
    FOX_RECORD(ItemSightDef, FOX_KEY(0, Id), FOX_KEY(1, WeaponFOV), FOX_KEY(2, ViewFOV), FOX_KEY(3, AimingUI))
};

}  // namespace fox::shared
