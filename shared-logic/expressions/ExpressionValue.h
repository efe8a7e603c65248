#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace fox::shared {

// A value of the offer expressions: nothing (what a function without result gives), a boolean, an
// integer, a real number or a text. Numbers of both kinds compare with each other.
using ExpressionValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

// Variable values by name, as an evaluation sees them.
using ExpressionVariables = std::map<std::string, ExpressionValue, std::less<>>;

}  // namespace fox::shared
