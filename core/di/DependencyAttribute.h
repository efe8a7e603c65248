#pragma once

#include <optional>
#include <string>

namespace fox::core {

// The marker of an injected field: the registration name it asks for, absent for the unnamed one.
struct DependencyAttribute {
    std::optional<std::string> Name;
};

}  // namespace fox::core
