#pragma once

#include <stdexcept>
#include <string>

namespace fox::shared {

// A definitions page (or a value in it) that cannot be read.
class PageJsonException : public std::runtime_error {
public:
    explicit PageJsonException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace fox::shared
