#pragma once

#include <stdexcept>
#include <string>

#include "shared-logic/base/SharedLogicExceptionType.h"

namespace fox::shared {

// A rules failure that the command processor reports as critical; its kind is fixed at construction.
class SharedLogicException : public std::runtime_error {
public:
    SharedLogicException(SharedLogicExceptionType exceptionType, const std::string& message)
        : std::runtime_error(message), exception_type_(exceptionType) {}

    SharedLogicExceptionType ExceptionType() const { return exception_type_; }

private:
    SharedLogicExceptionType exception_type_;
};

}  // namespace fox::shared
