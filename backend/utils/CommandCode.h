#pragma once

#include <cstdint>
#include <string_view>

namespace fox::backend {

class CommandCode {
public:
    // The CRC-32 of the command record's simple class name (UTF-16LE), read as a signed integer.
    static std::int32_t CodeByName(std::string_view name);
};

}  // namespace fox::backend
