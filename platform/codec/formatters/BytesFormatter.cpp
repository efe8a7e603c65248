/*
 * Writes a byte array as padded Base64 text for JSON, three bytes to four characters, building the
 * whole string before a single String call.
 */
#include "platform/codec/formatters/BytesFormatter.h"

#include <string>

namespace fox::platform {

void Formatter<rt::Bytes>::Json(JsonWriter& j, const rt::Bytes& value) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((value.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= value.size(); i += 3) {
        std::uint32_t n = value[i] << 16 | value[i + 1] << 8 | value[i + 2];
        text += kAlphabet[n >> 18];
        text += kAlphabet[n >> 12 & 63];
        text += kAlphabet[n >> 6 & 63];
        text += kAlphabet[n & 63];
    }
    // At most two bytes are left here; an empty array or a multiple of three takes neither branch
    // and gets no padding.
    if (i + 1 == value.size()) {
        std::uint32_t n = value[i] << 16;
        text += kAlphabet[n >> 18];
        text += kAlphabet[n >> 12 & 63];
        text += "==";
    } else if (i + 2 == value.size()) {
        std::uint32_t n = value[i] << 16 | value[i + 1] << 8;
        text += kAlphabet[n >> 18];
        text += kAlphabet[n >> 12 & 63];
        text += kAlphabet[n >> 6 & 63];
        text += '=';
    }
    j.String(text);
}

}  // namespace fox::platform
