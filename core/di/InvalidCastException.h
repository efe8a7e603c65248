#pragma once

#include <stdexcept>
#include <string>

namespace fox::core {

// A typed resolve or a field assignment met an object of another type.
class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& message) : std::runtime_error(message) {}
    InvalidCastException(const std::string& from_type, const std::string& to_type)
        : std::runtime_error("Unable to cast object of type '" + from_type + "' to type '" + to_type + "'.") {
    }
};

}  // namespace fox::core
