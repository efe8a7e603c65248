#pragma once

#include <string_view>

#include "runtime/Nullable.h"

namespace fox::backend {

class StringUtils {
public:
    // The text's UTF-16 code units, low byte first (what the command codes hash); invalid UTF-8 counts
    // as U+FFFD.
    static rt::Bytes GetBytes(std::string_view text);
};

}  // namespace fox::backend
