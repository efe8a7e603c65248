#pragma once

#include <string>
#include <string_view>

#include "runtime/Type.h"

namespace fox::core {

// Resource paths of a few classes, keyed by the class's short name (the classes live in the
// features that load them).
struct PathUtils {
    // The path of the class, or "" with a logged error for a class not in the table.
    static std::string GetPath(const rt::Type& key);
    static std::string GetPath(std::string_view className);
};

}  // namespace fox::core
