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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<std::int32_t>>;

    SelectDefaultEquipmentSharedLogicSignal() = default;
    explicit SelectDefaultEquipmentSharedLogicSignal(std::int32_t equipmentId) : EquipmentId(equipmentId) {}

    std::int32_t EquipmentId = 0;
    FOX_RECORD(SelectDefaultEquipmentSharedLogicSignal, FOX_KEY(0, EquipmentId))
};

}  // namespace fox::shared
