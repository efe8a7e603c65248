/*
 * Computes command codes by hashing the class name.
 */
#include "shared-logic/rules/CommandCode.h"

#include "runtime/Hashes.h"

namespace fox::shared {

int32_t CommandCode::CodeByName(std::string_view simpleName) {
    // The cast keeps the 32 bits, so a checksum of 0xFFFFFFFF becomes -1.
    return static_cast<int32_t>(rt::Crc32Utf16Le(simpleName));
}

}  // namespace fox::shared
