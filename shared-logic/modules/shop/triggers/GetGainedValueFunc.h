#pragma once

#include <string>
#include <vector>

#include "shared-logic/modules/shop/triggers/IExecutableFunction.h"

namespace fox::shared {

// ItemGainedCount("<item id>"): everything ever gained of a currency, else 0.
class GetGainedValueFunc : public IExecutableFunction {
public:
    using IExecutableFunction::IExecutableFunction;

    const std::string& Name() const override;
    ExpressionValue Evaluate(const std::vector<ExpressionArgument>& parameters,
                             ExpressionOptions options) override;
};

}  // namespace fox::shared
