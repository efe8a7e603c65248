#pragma once

#include <stdexcept>
#include <string>

namespace fox::backend {

// A record of the command log that fails its check; raised and caught inside the log reading.
class CommandLogException : public std::runtime_error {
public:
    enum class ExceptionType { WrongCRC = 0 };

    CommandLogException(ExceptionType type, const std::string& message)
        : std::runtime_error(message), Type(type) {}

    ExceptionType Type;
};

}  // namespace fox::backend
