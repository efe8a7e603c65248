#pragma once

#include "shared-logic/modules/inventory/ChangeCountStrategy.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::shared {

// Cases are counts; a case the player has never had is created on its first arrival.
class CaseItemStrategy : public ChangeCountStrategy {
    FOX_CLASS(CaseItemStrategy, "CorvidLib.SharedLogic.Modules.CaseItemStrategy", ChangeCountStrategy)
public:
    CaseItemStrategy(shared::protocol::Inventory& inventory, const DefinitionsWrapper& definitionsWrapper)
        : _Inventory(inventory), _DefinitionsWrapper(definitionsWrapper) {}

    void Drop() override;
    bool IsCanDrop() const override { return true; }

private:
    shared::protocol::Inventory& _Inventory;
    const DefinitionsWrapper& _DefinitionsWrapper;
};

}  // namespace fox::shared
