#include "runtime/Hashes.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace fox::rt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`, advancing past it; on an ill-formed sequence advances past its
// maximal valid prefix (at least one byte) and returns nothing.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& i) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b0 = at(i++);
    if (b0 < 0x80) return b0;
    int more;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    char32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        more = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        more = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no encoded surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        more = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= s.size()) return std::nullopt;
        const uint8_t b = at(i);
        if (b < (k == 0 ? lo : 0x80) || b > (k == 0 ? hi : 0xBF)) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::optional<std::u16string> ToUtf16(std::string_view s, bool strict) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const std::optional<char32_t> cp = NextCodePoint(s, i);
        if (!cp && strict) return std::nullopt;
        AppendUtf16(out, cp.value_or(kReplacement));
    }
    return out;
}

std::optional<std::string> ToUtf8(std::u16string_view s, bool strict) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (strict) return std::nullopt;
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::span<const uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

constexpr int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes uInt lengths; feed large inputs in pieces.
    while (!data.empty()) {
        const size_t n = std::min<size_t>(data.size(), std::numeric_limits<uInt>::max());
        crc = crc32(crc, data.data(), static_cast<uInt>(n));
        data = data.subspan(n);
    }
    return static_cast<uint32_t>(crc);
}

uint32_t Crc32Utf16Le(std::string_view utf8) {
    const std::u16string units = Utf8ToUtf16(utf8);
    std::vector<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t u : units) {
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>(u >> 8));
    }
    return Crc32(bytes);
}

namespace {

template <std::size_t N>
std::array<uint8_t, N> Digest(const EVP_MD* md, std::span<const uint8_t> data, const char* name) {
    std::array<uint8_t, N> digest{};
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned int len = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest.data(), &len) != 1 || len != digest.size())
        throw std::runtime_error(std::string(name) + " digest failed");
    return digest;
}

}  // namespace

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data) {
    return Digest<16>(EVP_md5(), data, "MD5");
}

std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data) {
    return Digest<32>(EVP_sha256(), data, "SHA-256");
}

std::array<uint8_t, 16> Md5(std::string_view data) {
    return Md5(Bytes(data));
}

std::string Md5Hex(std::span<const uint8_t> data) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : Md5(data)) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xF]);
    }
    return out;
}

std::string Md5Hex(std::string_view data) {
    return Md5Hex(Bytes(data));
}

std::string Base64Encode(std::span<const uint8_t> data) {
    std::string out;
    Base64Encode(data, out);
    return out;
}

void Base64Encode(std::span<const uint8_t> data, std::string& out) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out.resize((data.size() + 2) / 3 * 4);
    char* p = out.data();
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3, p += 4) {
        const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        p[0] = kAlphabet[v >> 18];
        p[1] = kAlphabet[(v >> 12) & 63];
        p[2] = kAlphabet[(v >> 6) & 63];
        p[3] = kAlphabet[v & 63];
    }
    if (const size_t rest = data.size() - i; rest > 0) {
        const uint32_t v = (uint32_t{data[i]} << 16) | (rest == 2 ? uint32_t{data[i + 1]} << 8 : 0u);
        p[0] = kAlphabet[v >> 18];
        p[1] = kAlphabet[(v >> 12) & 63];
        p[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        p[3] = '=';
    }
}

std::string Base64Encode(std::string_view data) {
    return Base64Encode(Bytes(data));
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    // Sextet values by byte: -1 for what no Base64 text holds, -2 for the white space it may hold.
    static constexpr auto kValues = [] {
        std::array<int8_t, 256> t{};
        t.fill(-1);
        for (int c = 0; c < 256; ++c) {
            const int v = Base64Value(static_cast<char>(c));
            if (v >= 0) t[static_cast<size_t>(c)] = static_cast<int8_t>(v);
        }
        for (unsigned char c : {' ', '\t', '\r', '\n'}) t[c] = -2;
        return t;
    }();
    auto value = [](char c) -> int { return kValues[static_cast<unsigned char>(c)]; };
    // Copied without its white space only when it has some: most texts have none.
    std::string clean;
    for (char c : text) {
        if (value(c) != -2) continue;
        clean.reserve(text.size());
        for (char k : text)
            if (value(k) != -2) clean.push_back(k);
        text = clean;
        break;
    }
    if (text.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    const size_t sextets = text.size() - pad;
    std::vector<uint8_t> out(sextets * 6 / 8);
    size_t i = 0, o = 0;
    for (; i + 4 <= sextets; i += 4, o += 3) {
        const int a = value(text[i]), b = value(text[i + 1]), c = value(text[i + 2]), d = value(text[i + 3]);
        if ((a | b | c | d) < 0) return std::nullopt;  // includes an '=' in the middle
        const uint32_t group = static_cast<uint32_t>(a << 18 | b << 12 | c << 6 | d);
        out[o] = static_cast<uint8_t>(group >> 16);
        out[o + 1] = static_cast<uint8_t>(group >> 8);
        out[o + 2] = static_cast<uint8_t>(group);
    }
    // The last, padded group: its whole bytes; a lone sextet makes none.
    uint32_t acc = 0;
    int bits = 0;
    for (; i < sextets; ++i) {
        const int v = value(text[i]);
        if (v < 0) return std::nullopt;  // includes a third '='
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out[o++] = static_cast<uint8_t>(acc >> bits);
            acc &= (1u << bits) - 1;
        }
    }
    out.resize(o);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    return *ToUtf16(utf8, false);
}
std::string Utf16ToUtf8(std::u16string_view utf16) {
    return *ToUtf8(utf16, false);
}
std::optional<std::u16string> Utf8ToUtf16Strict(std::string_view utf8) {
    return ToUtf16(utf8, true);
}
std::optional<std::string> Utf16ToUtf8Strict(std::u16string_view utf16) {
    return ToUtf8(utf16, true);
}

}  // namespace fox::rt
