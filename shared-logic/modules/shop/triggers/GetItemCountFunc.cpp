/*
 * Answers ItemCount by looking the item up in the current inventory and reading whichever kind of
 * quantity data it carries.
 */
#include "shared-logic/modules/shop/triggers/GetItemCountFunc.h"

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/modules/shop/triggers/TextArgument.h"

namespace fox::shared {

const std::string& GetItemCountFunc::Name() const {
    static const std::string name = "ItemCount";
    return name;
}

ExpressionValue GetItemCountFunc::Evaluate(const std::vector<ExpressionArgument>& parameters,
                                           ExpressionOptions) {
    std::int32_t count = 0;
    if (auto item = FindItem(TextArgument(*this, parameters))) {
        // AmountData is tried first, so an item with both kinds gives its amount; an item with
        // neither leaves the count at 0.
        if (auto amount = item->GetData<shared::protocol::AmountData>())
            count = amount->Amount;
        else if (auto currency = item->GetData<shared::protocol::CurrencyData>())
            count = currency->CurrentValue();
    }
    return std::int64_t{count};
}

}  // namespace fox::shared
