/*
 * Declares a Def record of equipment stats, each held as a shared ComplexValue rather than a plain
 * number.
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

class ItemEquipmentDef : public shared::protocol::Def {
    FOX_CLASS(ItemEquipmentDef, "CorvidLib.SharedLogic.ItemEquipmentDef", shared::protocol::Def)
public:
    // Null here means that no value object is present, which is not the same as a stat of 0.
    std::shared_ptr<ComplexValue> Hp;
    std::shared_ptr<ComplexValue> Armor;
    std::shared_ptr<ComplexValue> WalkSpeed;
    std::shared_ptr<ComplexValue> RunSpeed;
    // The capacities are ComplexValue pointers too, so they need the same null check as the other
    // stats.
    std::shared_ptr<ComplexValue> MagazinesCapacity;
    std::shared_ptr<ComplexValue> GrenadesCapacity;
    std::shared_ptr<ComplexValue> AidKitsCapacity;
    FOX_RECORD(ItemEquipmentDef, FOX_KEY(0, Id), FOX_KEY(1, Hp), FOX_KEY(2, Armor), FOX_KEY(3, WalkSpeed),
               FOX_KEY(4, RunSpeed), FOX_KEY(5, MagazinesCapacity), FOX_KEY(6, GrenadesCapacity),
               FOX_KEY(7, AidKitsCapacity))
};

}  // namespace fox::shared
