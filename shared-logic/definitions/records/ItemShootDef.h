/*
 * Holds the shooting settings of a definition, mixing plain numbers and flags with shared
 * ComplexValue objects.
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

class ItemShootDef : public shared::protocol::Def {
    FOX_CLASS(ItemShootDef, "CorvidLib.SharedLogic.ItemShootDef", shared::protocol::Def)
public:
    int32_t NumberOfRays = 0;
    // This pointer and the two after it start null, unlike the integer and flag, which start at 0
    // and false; test them before use.
    std::shared_ptr<ComplexValue> FireRate;
    std::shared_ptr<ComplexValue> MaxAmmo;
    std::shared_ptr<ComplexValue> Magazines;
    bool Rechargable = false;
    FOX_RECORD(ItemShootDef, FOX_KEY(0, Id), FOX_KEY(1, NumberOfRays), FOX_KEY(2, FireRate),
               FOX_KEY(3, MaxAmmo), FOX_KEY(4, Magazines), FOX_KEY(5, Rechargable))
};

}  // namespace fox::shared
