#pragma once

#include <stdexcept>
#include <string>

namespace fox::shared {

// The text is not an expression of the grammar: an unrecognised token, a missing operand or
// parenthesis, or nesting too deep.
class ExpressionSyntaxException : public std::runtime_error {
public:
    explicit ExpressionSyntaxException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace fox::shared
