#pragma once

#include <stdexcept>
#include <string>

namespace fox::core {

// The container's own error: what its providers raise when they cannot produce an object.
class ContainerException : public std::runtime_error {
public:
    ContainerException() : std::runtime_error("Container error") {}
    explicit ContainerException(const std::string& message) : std::runtime_error(message) {}
    // The inner error stays reachable through std::rethrow_if_nested.
    ContainerException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace fox::core
