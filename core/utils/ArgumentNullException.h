#pragma once

#include <stdexcept>
#include <string>

namespace fox::core {

// A missing argument, with the parameter's name as the original reported it.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& param_name)
        : std::invalid_argument("Value cannot be null. (Parameter '" + param_name + "')"),
          param_name_(param_name) {}

    const std::string& ParamName() const { return param_name_; }

private:
    std::string param_name_;
};

}  // namespace fox::core
