#pragma once

#include <cstdint>
#include <memory>
#include <utility>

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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<std::shared_ptr<protocol::IdIntData>, std::int32_t, bool>>;

    EquipItemSharedLogicSignal() = default;
    EquipItemSharedLogicSignal(std::shared_ptr<protocol::IdIntData> itemId, std::int32_t equipmentId,
                               bool isEquipped)
        : ItemId(std::move(itemId)), EquipmentId(equipmentId), IsEquipped(isEquipped) {}

    std::shared_ptr<protocol::IdIntData> ItemId;
    std::int32_t EquipmentId = 0;
    bool IsEquipped = false;
    FOX_RECORD(EquipItemSharedLogicSignal, FOX_KEY(0, ItemId), FOX_KEY(1, EquipmentId),
               FOX_KEY(2, IsEquipped))
};

}  // namespace fox::shared
