#pragma once

#include <functional>

#include <memory>
#include <utility>

#include "shared-logic/data/Inventory.h"
#include "shared-logic/expressions/ExpressionFunction.h"

namespace fox::shared {

// A function of offer conditions, reading the inventory of the module's state at each call: the
// state object is replaced when a failed command's states are put back.
class IExecutableFunction : public ExpressionFunction {
public:
    using InventorySource = std::function<std::shared_ptr<shared::protocol::Inventory>()>;

    explicit IExecutableFunction(InventorySource inventory) : _Inventory(std::move(inventory)) {}

protected:
    // The first item of the inventory whose definition id is `id`, or null.
    std::shared_ptr<shared::protocol::Item> FindItem(const std::string& id) const;

    InventorySource _Inventory;
};

}  // namespace fox::shared
