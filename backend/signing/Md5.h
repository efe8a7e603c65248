#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fox::backend {

// MD5 digests as the request signatures and the definitions hash use them.
class Md5 {
public:
    static std::array<std::uint8_t, 16> MD5byteArray(std::span<const std::uint8_t> data);
    static std::array<std::uint8_t, 16> MD5byteArray(std::string_view data);
    // The 32 lowercase hexadecimal digits of the digest.
    static std::string MD5string(std::span<const std::uint8_t> data);
    static std::string MD5string(std::string_view data);
};

}  // namespace fox::backend
