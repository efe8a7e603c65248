#pragma once

#include <stdexcept>
#include <string>

namespace fox::rt {

// A malformed format string or text to parse, as the original runtime's FormatException.
class FormatException : public std::runtime_error {
public:
    FormatException() : std::runtime_error("Input string was not in a correct format.") {}
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace fox::rt
