/*
 * Checks checksums, digests, Base64 and conversion between UTF-8 and UTF-16 against fixed values.
 * Malformed input is handled in two ways: the plain conversions put U+FFFD in its place, while the
 * strict ones and Base64Decode return no value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Hashes.h"

namespace fox::rt {
namespace {

// The span borrows the memory of s and copies nothing, so the text must outlive it, as literals
// do.
std::span<const uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(HashesTest, Crc32) {
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Bytes("")), 0u);
    // The checksum runs over the UTF-16 bytes, low byte first, so "abc" goes in as 61 00 62 00 63
    // 00.
    EXPECT_EQ(Crc32Utf16Le("abc"), 0xAD957AB0u);
    EXPECT_EQ(Crc32Utf16Le("\u041f\u0440\u0438\u0432\u0435\u0442"),
              0x6D5DB4A0u);                              // Cyrillic, two bytes a unit
    EXPECT_EQ(Crc32Utf16Le("\U0001F600"), 0xC1F4643Bu);  // a surrogate pair
}

TEST(HashesTest, Md5) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex(Bytes("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Md5("abc")[0], 0x90);
}

TEST(HashesTest, Sha256) {
    const auto abc = Sha256(Bytes("abc"));
    EXPECT_EQ(abc[0], 0xba);
    EXPECT_EQ(abc[15], 0x23);
    EXPECT_EQ(abc[31], 0xad);
    EXPECT_EQ(Sha256(Bytes(""))[0], 0xe3);
}

TEST(HashesTest, Base64) {
    // Lengths 0 to 6 cover each kind of padding: one byte left over ends in two equals signs, two
    // bytes in one. The last row contains a zero byte and so needs its explicit length.
    const struct {
        std::string plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.plain), c.encoded);
        const auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
    }
    const auto spaced = Base64Decode(" Zm9v\r\nYmFy ");
    ASSERT_TRUE(spaced.has_value());
    EXPECT_EQ(std::string(spaced->begin(), spaced->end()), "foobar");
    // Padding must be complete and stand at the end, and the URL-safe characters - and _ are not
    // accepted.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!", "=Zg=", "Zm=v", "Zm9vYg=a", "Zm9v-_==", "===="}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

TEST(HashesTest, Utf8Utf16) {
    EXPECT_EQ(Utf8ToUtf16("a\u00e9\u20ac"), u"a\u00e9\u20ac");
    EXPECT_EQ(Utf8ToUtf16("\U0001F600"), std::u16string({0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(std::u16string({0xD83D, 0xDE00})), "\U0001F600");
    EXPECT_EQ(Utf16ToUtf8(u"a\u00e9"), "a\u00e9");
    // E2 82 is a valid beginning and gets one replacement, but ED cannot be followed by A0, so
    // each of those three bytes gets its own. Literals are split before A and b because a hex
    // escape would take these letters as further digits.
    const struct {
        const char* bytes;
        std::u16string expected;
    } invalid[] = {
        {"\xC3", u"\uFFFD"},
        {"\xE2\x82"
         "A",
         u"\uFFFDA"},                                       // a truncated sequence is one replacement
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF"
         "b",
         u"\uFFFDb"},
    };
    for (const auto& c : invalid) {
        EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected) << c.bytes;
        EXPECT_FALSE(Utf8ToUtf16Strict(c.bytes).has_value());
    }
    // Neither surrogate has its partner beside it, so each becomes one U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string({u'a', 0xD800, u'b', 0xDC00})), "a\uFFFDb\uFFFD");
    EXPECT_FALSE(Utf16ToUtf8Strict(std::u16string({0xDC00, 0xD800})).has_value());
    EXPECT_EQ(Utf16ToUtf8Strict(u"ok"), "ok");
}

}  // namespace
}  // namespace fox::rt
