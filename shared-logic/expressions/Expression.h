#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/expressions/ExpressionFunction.h"
#include "shared-logic/expressions/ExpressionValue.h"

namespace fox::shared {

// A parsed offer expression (the grammar is in content/definitions/README.md):
//
//     expr    := and ( "||" and )*
//     and     := unary ( "&&" unary )*
//     unary   := "!" unary | operand ( ( "==" | "!=" | "<" | "<=" | ">" | ">=" ) operand )?
//     operand := number | string | "true" | "false" | name | name "(" [ expr ( "," expr )* ] ")"
//              | "(" expr ")"
//
// Parsed once, evaluated any number of times; immutable after parsing, so one parse can be shared.
// "&&" and "||" evaluate left to right and stop early; nothing counts as false. Numbers compare
// with numbers, texts with texts (by code units), booleans and nothing only by "==" and "!=";
// other pairs are argument errors.
class Expression {
public:
    // ExpressionSyntaxException when `text` is not an expression.
    explicit Expression(std::string text);
    ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    const std::string& Text() const { return _text; }
    // The variable names the expression reads, in order of first appearance, each once.
    const std::vector<std::string>& Parameters() const { return _parameters; }

    // Calls go to the first function of `functions` with the called name. std::invalid_argument for
    // a variable that `variables` lacks, an unknown function or operands of the wrong kinds; what a
    // function throws passes through.
    ExpressionValue Evaluate(const ExpressionFunctions& functions,
                             const ExpressionVariables& variables) const;

    // Deeper nesting than this is a syntax error, so hostile texts cannot exhaust the stack.
    static constexpr int MaxDepth = 64;

private:
    std::string _text;
    std::vector<std::string> _parameters;
    std::unique_ptr<ExpressionNode> _root;
};

}  // namespace fox::shared
