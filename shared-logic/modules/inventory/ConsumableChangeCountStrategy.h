#pragma once

#include "shared-logic/modules/inventory/ChangeCountStrategy.h"

namespace fox::shared {

// Consumables (grenades, kits, stims) are plain counts.
class ConsumableChangeCountStrategy : public ChangeCountStrategy {
    FOX_CLASS(ConsumableChangeCountStrategy, "CorvidLib.SharedLogic.Modules.ConsumableChangeCountStrategy",
              ChangeCountStrategy)
public:
    void Drop() override;
    bool IsCanDrop() const override;
};

}  // namespace fox::shared
