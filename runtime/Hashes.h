#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fox::rt {

// CRC-32 as zlib computes it.
uint32_t Crc32(std::span<const uint8_t> data);
// CRC-32 of the text's UTF-16LE encoding, which is how the original's strings hash for command codes
// ("abc" gives 0xAD957AB0). Invalid UTF-8 counts as U+FFFD.
uint32_t Crc32Utf16Le(std::string_view utf8);

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);
std::array<uint8_t, 16> Md5(std::string_view data);
std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data);
// Lower-case hexadecimal of the digest.
std::string Md5Hex(std::span<const uint8_t> data);
std::string Md5Hex(std::string_view data);

// Standard alphabet with padding.
std::string Base64Encode(std::span<const uint8_t> data);
std::string Base64Encode(std::string_view data);
// The length without white space must be a multiple of 4 with at most two '=' at the end; blanks, tabs
// and line breaks are skipped as the original does; anything else outside the alphabet fails.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

// Conversions as the original's encoders: each invalid sequence (a maximal ill-formed subpart of
// UTF-8, a lone surrogate of UTF-16) becomes U+FFFD. The Strict forms fail instead.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::optional<std::u16string> Utf8ToUtf16Strict(std::string_view utf8);
std::optional<std::string> Utf16ToUtf8Strict(std::u16string_view utf16);

}  // namespace fox::rt
