#include "runtime/Guid.h"

#include <openssl/rand.h>

#include <random>
#include <stdexcept>

#include "runtime/Format.h"

namespace fox::rt {

namespace {

// Text order of the bytes: the first three groups are stored reversed.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads 32 hex digits, with dashes at the "D" positions when `dashed`.
std::optional<Guid> ReadDigits(std::string_view s, bool dashed) {
    Guid g;
    size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (s[pos] != '-') return std::nullopt;
            ++pos;
        }
        const int hi = HexValue(s[pos]), lo = HexValue(s[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        g.bytes[kTextOrder[i]] = static_cast<uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return g;
}

// Writes the 32 digits, with dashes at the "D" positions when `dashed`; returns the end.
char* WriteDigits(const Guid& g, char* out, bool dashed) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) *out++ = '-';
        const uint8_t b = g.bytes[kTextOrder[i]];
        *out++ = kHex[b >> 4];
        *out++ = kHex[b & 0xF];
    }
    return out;
}

}  // namespace

Guid Guid::NewGuid() {
    Guid g;
    if (RAND_bytes(g.bytes.data(), static_cast<int>(g.bytes.size())) != 1) {
        std::random_device rd;
        for (uint8_t& b : g.bytes) b = static_cast<uint8_t>(rd());
    }
    g.bytes[7] = static_cast<uint8_t>((g.bytes[7] & 0x0F) | 0x40);  // version 4, high nibble of group 3
    g.bytes[8] = static_cast<uint8_t>((g.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

Guid Guid::FromByteArray(std::span<const uint8_t, 16> b) {
    Guid g;
    for (size_t i = 0; i < 16; ++i) g.bytes[i] = b[i];
    return g;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = TrimSpace(text);
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        return ReadDigits(text.substr(1, 36), true);
    return TryParseDigits(text);
}

std::optional<Guid> Guid::TryParseDigits(std::string_view text) {
    switch (text.size()) {
        case 32: return ReadDigits(text, false);
        case 36: return ReadDigits(text, true);
        default: return std::nullopt;
    }
}

Guid Guid::Parse(std::string_view text) {
    if (auto g = TryParse(text)) return *g;
    throw std::invalid_argument(
        "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

std::string Guid::ToString(char format) const {
    bool dashes = true;
    char open = 0, close = 0;
    switch (format) {
        case 'D':
        case 'd': break;
        case 'N':
        case 'n': dashes = false; break;
        case 'B':
        case 'b':
            open = '{';
            close = '}';
            break;
        case 'P':
        case 'p':
            open = '(';
            close = ')';
            break;
        default:
            throw std::invalid_argument(
                "Format String can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or "
                "\"x\".");
    }
    char text[38];
    char* end = text;
    if (open) *end++ = open;
    end = WriteDigits(*this, end, dashes);
    if (close) *end++ = close;
    return std::string(text, end);
}

void Guid::FormatTo(char* out36) const {
    WriteDigits(*this, out36, true);
}

std::strong_ordering operator<=>(const Guid& a, const Guid& b) {
    // Comparing in text order gives the group-by-group numeric order.
    for (int i : kTextOrder) {
        if (a.bytes[i] != b.bytes[i]) return a.bytes[i] <=> b.bytes[i];
    }
    return std::strong_ordering::equal;
}

}  // namespace fox::rt

size_t std::hash<fox::rt::Guid>::operator()(const fox::rt::Guid& g) const noexcept {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : g.bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}
