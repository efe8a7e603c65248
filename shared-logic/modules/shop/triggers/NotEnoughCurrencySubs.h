#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/modules/shop/triggers/ISubscribable.h"

namespace fox::shared {

// OnNotEnoughCurrency("<currency id>"): the offer waits for NotEnoughCurrencySharedLogicSignal of that
// currency.
class NotEnoughCurrencySubs : public ISubscribable {
public:
    using ISubscribable::ISubscribable;

    const std::string& Name() const override;
    ExpressionValue Evaluate(const std::vector<ExpressionArgument>& parameters,
                             ExpressionOptions options) override;
};

}  // namespace fox::shared
