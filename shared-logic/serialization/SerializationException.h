#pragma once

#include <stdexcept>
#include <string>

namespace fox::shared {

// A value the rules' serializer could not read (or a type it cannot handle in the current mode).
class SerializationException : public std::runtime_error {
public:
    explicit SerializationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace fox::shared
