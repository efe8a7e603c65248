#pragma once

#include "shared-logic/modules/inventory/ChangeCountStrategy.h"

namespace fox::shared {

// For items no strategy serves: nothing changes.
class NullChangeCountStrategy : public ChangeCountStrategy {
    FOX_CLASS(NullChangeCountStrategy, "CorvidLib.SharedLogic.Modules.NullChangeCountStrategy",
              ChangeCountStrategy)
public:
    void Drop() override {}
    bool IsCanDrop() const override { return false; }
};

}  // namespace fox::shared
