/*
 * Tells the shared rules which item to put on or take off, and in which equipment.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Equips an item in an equipment, or takes it off.
class EquipItemSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(EquipItemSharedLogicSignal, "EquipItemSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    // Null until set, while the two fields below start with usable values.
    std::shared_ptr<shared::protocol::IdIntData> ItemId;
    std::int32_t EquipmentId = 0;
    // True equips and false takes off, so a signal with this left unset asks for removal.
    bool IsEquipped = false;
    FOX_SIGNAL(EquipItemSharedLogicSignal, FOX_ARG(0, ItemId), FOX_ARG(1, EquipmentId),
               FOX_ARG(2, IsEquipped))
};

}  // namespace fox::shared
