#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/expressions/ExpressionValue.h"

namespace fox::shared {

struct ExpressionNode;
class ExpressionFunction;

using ExpressionFunctions = std::vector<std::shared_ptr<ExpressionFunction>>;

// How an expression is evaluated; the rules use the defaults only.
enum class ExpressionOptions : int {
    None = 0,
};

// One argument of a function call, not yet evaluated: the function decides whether and with which
// variables to evaluate it.
class ExpressionArgument {
public:
    ExpressionArgument(const ExpressionNode& node, const ExpressionFunctions& functions)
        : _node(&node), functions_(&functions) {}

    // std::invalid_argument for a variable that `variables` lacks, a function that is not
    // registered or operands of the wrong kinds.
    ExpressionValue Evaluate(const ExpressionVariables& variables) const;

private:
    const ExpressionNode* _node;
    const ExpressionFunctions* functions_;
};

// A function that expressions may call by name.
class ExpressionFunction {
public:
    virtual ~ExpressionFunction() = default;

    virtual const std::string& Name() const = 0;
    virtual ExpressionValue Evaluate(const std::vector<ExpressionArgument>& parameters,
                                     ExpressionOptions options) = 0;

    // The variables of the evaluation under way; the evaluator sets them before it evaluates.
    ExpressionVariables Variables;
};

}  // namespace fox::shared
