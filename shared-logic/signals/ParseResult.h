#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fox::shared {

// One parameter of a console line: an int when the text reads as one, else the text.
using ParseValue = std::variant<std::int32_t, std::string>;

// A console line taken apart: the signal's name and its parameters.
struct ParseResult {
    std::string SignalName;
    std::vector<ParseValue> Params;
};

}  // namespace fox::shared
