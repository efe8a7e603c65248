#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/expressions/ExpressionFunction.h"

namespace fox::shared {

// The first argument of a trigger or condition function, evaluated with the function's variables;
// a missing or non-text argument is an argument error (a condition then does not hold).
inline std::string TextArgument(const ExpressionFunction& function,
                                const std::vector<ExpressionArgument>& parameters) {
    if (parameters.empty()) throw std::invalid_argument(function.Name() + " needs an item id");
    ExpressionValue value = parameters[0].Evaluate(function.Variables);
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    throw std::invalid_argument(function.Name() + " takes a text");
}

}  // namespace fox::shared
