/*
 * Writes records of the .NET binary format one at a time and compares the bytes with hex literals.
 * The first test has a table of record kinds, each written by its own small function into a new
 * writer. The second looks only at the length prefix of strings, whose size grows with the length.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/NrbfWriter.h"
#include "platform/tests/codec/Hex.h"

namespace fox::platform::test {
namespace {

// Takes begin and end from two calls of Written, which works only while both refer to the same
// storage.
std::string WrittenHex(const NrbfWriter& w) {
    return ToHex(std::vector<std::uint8_t>(w.Written().begin(), w.Written().end()));
}

TEST(NrbfWriter, RecordsHaveTheirPublishedLayout) {
    // write is a plain function pointer, so the lambdas in the table cannot capture anything and
    // must carry their own data.
    struct Case {
        const char* what;
        void (*write)(NrbfWriter&);
        const char* bytes;
    };
    const Case cases[] = {
        {"header: root 1, header -1, version 1.0", [](NrbfWriter& w) { w.WriteHeader(1); },
         "00 01 00 00 00 ff ff ff ff 01 00 00 00 00 00 00 00"},
        {"library", [](NrbfWriter& w) { w.WriteBinaryLibrary(2, "Lib"); }, "0c 02 00 00 00 03 4c 69 62"},
        {"class with a float array and a byte",
         [](NrbfWriter& w) {
             // In the expected bytes the two type codes, 07 and 00, come together after the names.
             // Their element types, 0b and 02, follow as a second group, and then library id 2 as
             // four little-endian bytes.
             const std::array<NrbfWriter::Member, 2> members{{
                 {"P", NrbfWriter::BinaryType::PrimitiveArray, NrbfWriter::PrimitiveType::Single},
                 {"T", NrbfWriter::BinaryType::Primitive, NrbfWriter::PrimitiveType::Byte},
             }};
             w.WriteClassWithMembersAndTypes(1, "A.B", members, 2);
         },
         "05 01 00 00 00 03 41 2e 42 02 00 00 00 01 50 01 54 07 00 0b 02 02 00 00 00"},
        {"reference", [](NrbfWriter& w) { w.WriteMemberReference(3); }, "09 03 00 00 00"},
        {"null", [](NrbfWriter& w) { w.WriteObjectNull(); }, "0a"},
        {"float array",
         [](NrbfWriter& w) {
             // 1.0 is 3f800000 and -2.5 is c0200000, so with the low byte first they read 00 00 80
             // 3f and 00 00 20 c0.
             const std::array<float, 2> v{1.0f, -2.5f};
             w.WriteSingleArray(3, v);
         },
         "0f 03 00 00 00 02 00 00 00 0b 00 00 80 3f 00 00 20 c0"},
        {"byte array",
         [](NrbfWriter& w) {
             // Id 4 and length 3 take four bytes each, then 02 marks bytes and the contents follow
             // without markers of their own.
             const std::array<std::uint8_t, 3> v{7, 8, 9};
             w.WriteByteArray(4, v);
         },
         "0f 04 00 00 00 03 00 00 00 02 07 08 09"},
        {"empty byte array", [](NrbfWriter& w) { w.WriteByteArray(5, {}); }, "0f 05 00 00 00 00 00 00 00 02"},
        {"array of byte arrays: single, rank 1, primitive arrays of bytes",
         [](NrbfWriter& w) { w.WriteByteArrayArrayHeader(1, 2); },
         "07 01 00 00 00 00 01 00 00 00 02 00 00 00 07 02"},
        {"end", [](NrbfWriter& w) { w.WriteMessageEnd(); }, "0b"},
    };
    for (const Case& c : cases) {
        // A new writer for each case, so earlier records do not appear in the comparison.
        NrbfWriter w;
        c.write(w);
        EXPECT_EQ(WrittenHex(w), c.bytes) << c.what;
    }
}

TEST(NrbfWriter, StringLengthsTakeSevenBitGroups) {
    struct Case {
        std::size_t length;
        const char* prefix;
    };
    // Each byte carries seven bits, lowest first, with the high bit set while more follow. 300 is
    // 2 * 128 + 44, so it becomes 44 + 128 = 0xac and then 02, while 127 still fits in one byte.
    const Case cases[] = {{0, "0c 01 00 00 00 00"},
                          {127, "0c 01 00 00 00 7f"},
                          {128, "0c 01 00 00 00 80 01"},
                          {300, "0c 01 00 00 00 ac 02"}};
    for (const Case& c : cases) {
        NrbfWriter w;
        w.WriteBinaryLibrary(1, std::string(c.length, 'x'));
        const std::string hex = WrittenHex(w);
        EXPECT_EQ(hex.substr(0, std::string(c.prefix).size()), c.prefix) << c.length;
        // The prefix check ignores what follows, so the total size confirms that the whole string
        // was written and nothing more: 7 + 300 bytes in the last case.
        EXPECT_EQ(w.Written().size(), Hex(c.prefix).size() + c.length) << c.length;
    }
}

}  // namespace
}  // namespace fox::platform::test
