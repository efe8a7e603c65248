/*
 * Converts between bytes and readable hex text, so codec tests can state messages as literals and
 * compare encodings as strings.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"

namespace fox::platform::test {

// "92 a3 72" -> bytes; spaces are optional.
inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    // Holds the first digit of a pair, or -1 when none is waiting. It survives skipped characters,
    // so "9 2" also gives 0x92.
    int high = -1;
    for (char c : text) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            continue;
        if (high < 0) {
            high = v;
        } else {
            // For "a2" this is 10 << 4 | 2, or 162.
            out.push_back(static_cast<std::uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    return out;
}

// Writes lowercase digits with one space between bytes and none at the ends; expected strings must
// have exactly that form.
inline std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) s += ' ';
        s += kDigits[bytes[i] >> 4];
        s += kDigits[bytes[i] & 15];
    }
    return s;
}

// A value's MessagePack bytes as ToHex text.
template <class T>
std::string Encode(const T& value) {
    return ToHex(MessagePackSerializer::Serialize(value));
}

}  // namespace fox::platform::test
