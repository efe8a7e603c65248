#pragma once

#include <memory>
#include <utility>

#include "shared-logic/data/Inventory.h"
#include "shared-logic/expressions/ExpressionFunction.h"

namespace fox::shared {

// A function of offer conditions, reading the inventory it was given: the inventory object of the
// module's state when the offers were registered (a later replacement is not seen).
class IExecutableFunction : public ExpressionFunction {
public:
    explicit IExecutableFunction(std::shared_ptr<protocol::Inventory> inventory) : _Inventory(std::move(inventory)) {}

protected:
    // The first item of the inventory whose definition id is `id`, or null.
    std::shared_ptr<protocol::Item> FindItem(const std::string& id) const;

    std::shared_ptr<protocol::Inventory> _Inventory;
};

}  // namespace fox::shared
