/*
 * Carries the number of one equipment to the shared rules as the new default.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Makes an equipment the default one.
class SelectDefaultEquipmentSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(SelectDefaultEquipmentSharedLogicSignal, "SelectDefaultEquipmentSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // A plain integer has no unset state, so an untouched field reads as equipment 0.
    std::int32_t EquipmentId = 0;
    FOX_SIGNAL(SelectDefaultEquipmentSharedLogicSignal, FOX_ARG(0, EquipmentId))
};

}  // namespace fox::shared
