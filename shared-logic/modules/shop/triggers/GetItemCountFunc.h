#pragma once

#include <string>
#include <vector>

#include "shared-logic/modules/shop/triggers/IExecutableFunction.h"

namespace fox::shared {

// ItemCount("<item id>"): the item's amount, a currency's current value (gained minus spent), or 0
// for an item the player does not have.
class GetItemCountFunc : public IExecutableFunction {
public:
    using IExecutableFunction::IExecutableFunction;

    const std::string& Name() const override;
    ExpressionValue Evaluate(const std::vector<ExpressionArgument>& parameters,
                             ExpressionOptions options) override;
};

}  // namespace fox::shared
