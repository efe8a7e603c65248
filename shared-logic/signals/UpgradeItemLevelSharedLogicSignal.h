#pragma once

#include <memory>
#include <utility>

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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<std::shared_ptr<protocol::IdIntData>>>;

    UpgradeItemLevelSharedLogicSignal() = default;
    explicit UpgradeItemLevelSharedLogicSignal(std::shared_ptr<protocol::IdIntData> itemId)
        : ItemId(std::move(itemId)) {}

    std::shared_ptr<protocol::IdIntData> ItemId;
    FOX_RECORD(UpgradeItemLevelSharedLogicSignal, FOX_KEY(0, ItemId))
};

}  // namespace fox::shared
