#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shared-logic/modules/inventory/ChangeCountStrategy.h"

namespace fox::shared {

class ContractModule;

// Contract slot items ("..._<slot>"): gaining one unlocks the item and opens the contract slot that
// its id names.
class ContractSlotStrategy : public ChangeCountStrategy {
    FOX_CLASS(ContractSlotStrategy, "CorvidLib.SharedLogic.Modules.ContractSlotStrategy", ChangeCountStrategy)
public:
    explicit ContractSlotStrategy(std::weak_ptr<ContractModule> contractModule)
        : _ContractModule(std::move(contractModule)) {}

    void Drop() override;
    bool IsCanDrop() const override { return true; }

    // The whole number after the last "_" of `id` (sign and surrounding blanks allowed), if any.
    static std::optional<std::int32_t> SlotNumber(const std::string& id);

private:
    std::weak_ptr<ContractModule> _ContractModule;
};

}  // namespace fox::shared
