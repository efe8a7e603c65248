#include "platform/codec/formatters/GuidFormatter.h"

namespace fox::platform {
namespace {

// Byte of the binary form shown at each position of the text: the first three groups are integers
// stored little-endian.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void Formatter<rt::Guid>::FormatText(const rt::Guid& value, char* out) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) *out++ = '-';
        std::uint8_t b = value.bytes[kTextOrder[i]];
        *out++ = kHex[b >> 4];
        *out++ = kHex[b & 15];
    }
}

bool Formatter<rt::Guid>::ParseText(std::string_view text, rt::Guid& value) {
    bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) return false;
    size_t p = 0;
    for (int i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[p++] != '-') return false;
        }
        int hi = HexValue(text[p]);
        int lo = HexValue(text[p + 1]);
        p += 2;
        if (hi < 0 || lo < 0) return false;
        value.bytes[kTextOrder[i]] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return true;
}

void Formatter<rt::Guid>::Read(MessagePackReader& r, rt::Guid& value) {
    if (!ParseText(r.ReadStringView(), value)) r.ThrowInvalid("Invalid Guid Pattern.");
}

}  // namespace fox::platform
