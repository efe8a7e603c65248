#pragma once

#include "core/signals/SignalBus.h"
#include "shared-logic/modules/inventory/ChangeCountStrategy.h"

namespace fox::shared {

// A pack gives out its contents (each content count times the packs received); a shop pack also
// unlocks the weapons and equipment it holds.
class ItemsPackDropStrategy : public ChangeCountStrategy {
    FOX_CLASS(ItemsPackDropStrategy, "CorvidLib.SharedLogic.Modules.ItemsPackDropStrategy",
              ChangeCountStrategy)
public:
    explicit ItemsPackDropStrategy(core::SignalBus& signalBus) : _SignalBus(signalBus) {}

    void Drop() override;
    bool IsCanDrop() const override;

private:
    core::SignalBus& _SignalBus;
};

}  // namespace fox::shared
