#pragma once

#include <stdexcept>
#include <string>

namespace fox::platform {

// Every failure to read (or, for malformed object graphs, to write) a MessagePack value. A failed read
// never hands back a partly read value.
class MessagePackSerializationException : public std::runtime_error {
public:
    explicit MessagePackSerializationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace fox::platform
