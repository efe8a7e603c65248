#pragma once

#include <string>

#include "platform/codec/MessagePackSerializationException.h"

namespace fox::platform {

// A type that no formatter knows, raised at its first write or read.
class FormatterNotRegisteredException : public MessagePackSerializationException {
public:
    explicit FormatterNotRegisteredException(const std::string& type_name)
        : MessagePackSerializationException(type_name + " is not registered in resolver."),
          type_name_(type_name) {}
    const std::string& TypeName() const { return type_name_; }

private:
    std::string type_name_;
};

}  // namespace fox::platform
