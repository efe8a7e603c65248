#pragma once

#include <string>
#include <string_view>

#include "runtime/Guid.h"

namespace fox::core {

// The 22-character form of an identifier: Base64 of its 16 bytes (first three groups little
// endian) without the trailing "==".
struct GuidExtensions {
    // A text that is no identifier comes back unchanged.
    static std::string ToShortGuid(std::string_view text);
    static std::string ToShortGuid(const rt::Guid& guid);
    // rt::FormatException when the text does not decode to exactly 16 bytes.
    static rt::Guid FromShortGuid(std::string_view shortText);
    static std::string FromShortGuidToString(std::string_view shortText);
};

}  // namespace fox::core
