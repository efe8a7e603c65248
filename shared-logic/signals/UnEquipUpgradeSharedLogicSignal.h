/*
 * Describes the removal of an upgrade from a slot as a keyed record of ids and a slot number. The
 * fields can be set one by one after default construction, or all at once through the
 * five-parameter constructor.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Takes an upgrade out of a slot of an item.
class UnEquipUpgradeSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UnEquipUpgradeSharedLogicSignal, "UnEquipUpgradeSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<
        Ctor<std::shared_ptr<protocol::IdIntData>, std::int32_t, std::shared_ptr<protocol::IdIntData>,
             std::shared_ptr<protocol::IdIntData>, rt::Nullable<std::string>>>;

    // Leaves the three id pointers null and the slot at 0, so code that reads a signal built this
    // way must expect null ids.
    UnEquipUpgradeSharedLogicSignal() = default;
    // The pointers are taken by value and moved in, so the signal shares ownership of the id
    // objects with any caller that keeps its own copy.
    UnEquipUpgradeSharedLogicSignal(std::shared_ptr<protocol::IdIntData> upgradeId, std::int32_t slotId,
                                    std::shared_ptr<protocol::IdIntData> equipmentId,
                                    std::shared_ptr<protocol::IdIntData> itemId,
                                    rt::Nullable<std::string> upgradeStringId)
        : UpgradeId(std::move(upgradeId)),
          SlotId(slotId),
          EquipmentId(std::move(equipmentId)),
          ItemId(std::move(itemId)),
          UpgradeStringId(std::move(upgradeStringId)) {}

    std::shared_ptr<protocol::IdIntData> UpgradeId;
    std::int32_t SlotId = 0;
    std::shared_ptr<protocol::IdIntData> EquipmentId;
    std::shared_ptr<protocol::IdIntData> ItemId;
    rt::Nullable<std::string> UpgradeStringId;
    // The keys follow the order of the constructor's parameters, from UpgradeId at 0 to
    // UpgradeStringId at 4.
    FOX_RECORD(UnEquipUpgradeSharedLogicSignal, FOX_KEY(0, UpgradeId), FOX_KEY(1, SlotId),
               FOX_KEY(2, EquipmentId), FOX_KEY(3, ItemId), FOX_KEY(4, UpgradeStringId))
};

}  // namespace fox::shared
