/*
 * Answers ItemGainedCount by finding the item named in the first argument and reading GainedValue
 * from its currency data.
 */
#include "shared-logic/modules/shop/triggers/GetGainedValueFunc.h"

#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/modules/shop/triggers/TextArgument.h"

namespace fox::shared {

const std::string& GetGainedValueFunc::Name() const {
    static const std::string name = "ItemGainedCount";
    return name;
}

ExpressionValue GetGainedValueFunc::Evaluate(const std::vector<ExpressionArgument>& parameters,
                                             ExpressionOptions) {
    // Stays 0 when there is no inventory, no such item, or no CurrencyData on it.
    std::int32_t gained = 0;
    if (auto item = FindItem(TextArgument(*this, parameters)))
        if (auto currency = item->GetData<shared::protocol::CurrencyData>()) gained = currency->GainedValue;
    return std::int64_t{gained};
}

}  // namespace fox::shared
