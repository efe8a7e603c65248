#include "backend/utils/CommandCode.h"

#include "runtime/Hashes.h"

namespace fox::backend {

std::int32_t CommandCode::CodeByName(std::string_view name) {
    // The CRC of no bytes is 0 as well, so the empty name needs no case of its own.
    return static_cast<std::int32_t>(rt::Crc32Utf16Le(name));
}

}  // namespace fox::backend
