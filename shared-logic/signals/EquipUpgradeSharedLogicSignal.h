/*
 * Describes one upgrade placement to the shared rules: the upgrade, the slot, and the equipment
 * and item concerned.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Puts an upgrade into a slot of an item.
class EquipUpgradeSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(EquipUpgradeSharedLogicSignal, "EquipUpgradeSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    // This and the other two IdIntData pointers start as null and are set independently.
    std::shared_ptr<shared::protocol::IdIntData> UpgradeId;
    std::int32_t SlotId = 0;
    // A pointer to an IdIntData here, whereas EquipItemSharedLogicSignal has a plain integer under
    // the same name.
    std::shared_ptr<shared::protocol::IdIntData> EquipmentId;
    std::shared_ptr<shared::protocol::IdIntData> ItemId;
    rt::Nullable<std::string> UpgradeStringId;
    FOX_SIGNAL(EquipUpgradeSharedLogicSignal, FOX_ARG(0, UpgradeId), FOX_ARG(1, SlotId),
               FOX_ARG(2, EquipmentId), FOX_ARG(3, ItemId), FOX_ARG(4, UpgradeStringId))
};

}  // namespace fox::shared
