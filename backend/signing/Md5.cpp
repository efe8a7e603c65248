/*
 * Passes byte and text input straight to the runtime's MD5 functions, with no state of its own, so
 * calls do not affect one another.
 */
#include "backend/signing/Md5.h"

#include "runtime/Hashes.h"

namespace fox::backend {

std::array<std::uint8_t, 16> Md5::MD5byteArray(std::span<const std::uint8_t> data) {
    return rt::Md5(data);
}
std::array<std::uint8_t, 16> Md5::MD5byteArray(std::string_view data) {
    return rt::Md5(data);
}
std::string Md5::MD5string(std::span<const std::uint8_t> data) {
    return rt::Md5Hex(data);
}
std::string Md5::MD5string(std::string_view data) {
    return rt::Md5Hex(data);
}

}  // namespace fox::backend
