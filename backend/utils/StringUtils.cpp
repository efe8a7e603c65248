/*
 * Splits UTF-16 units into bytes by shifting, so the order does not depend on the host.
 */
#include "backend/utils/StringUtils.h"

#include "runtime/Hashes.h"

namespace fox::backend {

rt::Bytes StringUtils::GetBytes(std::string_view text) {
    std::u16string units = rt::Utf8ToUtf16(text);
    rt::Bytes bytes;
    bytes.reserve(units.size() * 2);
    // "A" gives 41 00 in hex; a surrogate pair gives four bytes.
    for (char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

}  // namespace fox::backend
