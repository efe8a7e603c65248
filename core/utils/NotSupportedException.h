#pragma once

#include <stdexcept>
#include <string>

namespace fox::core {

// An operation the object does not offer.
class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& message = "Specified method is not supported.")
        : std::logic_error(message) {}
};

}  // namespace fox::core
