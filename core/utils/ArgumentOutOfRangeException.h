#pragma once

#include <stdexcept>
#include <string>

namespace fox::core {

// A bad index or argument, with the parameter's name as the original reported it.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeException(const std::string& param_name,
                                         const std::string& message = "Index was out of range.")
        : std::out_of_range(message + " (Parameter '" + param_name + "')"), param_name_(param_name) {}

    const std::string& ParamName() const { return param_name_; }

private:
    std::string param_name_;
};

}  // namespace fox::core
