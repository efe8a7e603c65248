/*
 * Converts a bundle's hash between its 16 bytes and its text and computes one from data; Parse
 * reads back just what ToString writes, so a hash survives the round trip.
 */
#include "engine/bundles/Hash128.h"

#include <algorithm>

#include "runtime/Hashes.h"

namespace fox::engine {

bool Hash128::isValid() const {
    return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
}

std::string Hash128::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xF]);
    }
    return out;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    // Upper-case letters give -1 like any other stray character, so such text is refused rather
    // than folded to lower case.
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    Hash128 hash;
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = digit(text[2 * i]);
        const int low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The high digit comes first, as in ToString: "a7" gives 10 << 4 | 7 = 167.
        hash.bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return hash;
}

Hash128 Hash128::Of(std::span<const std::uint8_t> data) {
    // SHA-256 yields 32 bytes; the copy below drops the second half.
    const auto digest = rt::Sha256(data);
    Hash128 hash;
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

}  // namespace fox::engine
