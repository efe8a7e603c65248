/*
 * Carries the item's id as argument 0 of a shared-logic signal; the id is a shared pointer that
 * starts out null, so an instance built without arguments names no item at all.
 */
#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Raises an item's level by one.
class UpgradeItemLevelSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UpgradeItemLevelSharedLogicSignal, "UpgradeItemLevelSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    std::shared_ptr<shared::protocol::IdIntData> ItemId;
    FOX_SIGNAL(UpgradeItemLevelSharedLogicSignal, FOX_ARG(0, ItemId))
};

}  // namespace fox::shared
