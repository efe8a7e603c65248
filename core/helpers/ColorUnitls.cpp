/*
 * Converts between colours and hexadecimal text. HexToColor first brings the text to six or eight
 * characters, then parses it into one 32-bit number and takes the channels out by byte position.
 */
#include "core/helpers/ColorUnitls.h"

#include <cstdint>

#include "runtime/Format.h"

namespace fox::core {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal digits with white space allowed around them, into 32 bits.
bool ParseHex32(std::string_view s, std::uint32_t& out) {
    s = rt::TrimSpace(s);
    if (s.empty() || s.size() > 8) return false;
    std::uint32_t v = 0;
    for (char c : s) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    out = v;
    return true;
}

}  // namespace

bool ColorUnitls::HexToColor(std::optional<std::string_view> text, engine::Color& color) {
    // White is set first so that the failing return below leaves it in place.
    color = engine::Color(1, 1, 1, 1);
    std::string s(text ? *text : std::string_view("0"));
    if (!s.empty() && s.front() == '#') s.erase(0, 1);
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
    // Lengths are settled here, and the padding does not repeat digits: "FFF" becomes "FFF000",
    // which is yellow, and the seven characters "FF00008" become "FF000080".
    if (s.size() >= 9) s.resize(8);
    while (s.size() < 6) s.push_back('0');
    if (s.size() == 7) s.push_back('0');
    std::uint32_t v = 0;
    if (!ParseHex32(s, v)) return false;
    // Byte 0 is the lowest: for "FF8000", bytes 2, 1 and 0 are 255, 128 and 0, giving about 1.0,
    // 0.5 and 0.
    auto byte = [v](int n) { return static_cast<float>((v >> (8 * n)) & 0xFFu) / 255.0f; };
    if (s.size() == 6) {
        color = engine::Color(byte(2), byte(1), byte(0), 1.0f);
    } else {
        color = engine::Color(byte(3), byte(2), byte(1), byte(0));
    }
    return true;
}

std::string ColorUnitls::ColorToHex(engine::Color32 color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : {color.r, color.g, color.b}) {
        // The high four bits come first: 175 splits into 10 and 15 and is written "AF".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return out;
}

}  // namespace fox::core
