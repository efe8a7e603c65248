// msgpack-cxx as an independent oracle: it must read what we write, and its own packer must agree with
// ours on the primitive forms.
#include <gtest/gtest.h>

#include <msgpack.hpp>
#include <msgpack/adaptor/cpp11/timespec.hpp>

#include <limits>
#include <string>

#include "platform/codec/MessagePackSerializer.h"
#include "platform/tests/codec/TestRecords.h"

namespace fox::platform::test {
namespace {

// Copies the packed bytes out before the buffer is destroyed, in the same vector type our
// serializer returns, so the two compare directly.
template <class T>
std::vector<std::uint8_t> TheirPack(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return {buffer.data(), buffer.data() + buffer.size()};
}

// The returned handle owns the memory its objects point into, so callers must keep it for as long
// as they read them.
msgpack::object_handle TheirUnpack(const std::vector<std::uint8_t>& bytes) {
    return msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(MsgpackCxxCrossCheck, PrimitiveFormsMatchTheirPacker) {
    // The values sit on both sides of the points where the encoding widens: 127 fits in the marker
    // byte and 128 needs one more, as do -32 and -33. Matching bytes therefore prove that both
    // packers choose the same width.
    const std::int64_t values[] = {
        0,  1,   127, 128,  255,  256,    65535,  65536,     4294967295LL,    4294967296LL, INT64_MAX,
        -1, -32, -33, -128, -129, -32768, -32769, INT32_MIN, INT32_MIN - 1LL, INT64_MIN};
    for (std::int64_t v : values) EXPECT_EQ(MessagePackSerializer::Serialize(v), TheirPack(v)) << v;
    // Above INT64_MAX, so only the unsigned 64-bit form can hold it.
    EXPECT_EQ(MessagePackSerializer::Serialize(UINT64_MAX), TheirPack(UINT64_MAX));
    EXPECT_EQ(MessagePackSerializer::Serialize(2.5f), TheirPack(2.5f));
    EXPECT_EQ(MessagePackSerializer::Serialize(-2.5), TheirPack(-2.5));
    // Lengths around the header changes: a string of 31 has its length in the marker, 32 needs a
    // length byte, 256 two and 65536 four.
    for (size_t n : {0, 31, 32, 255, 256, 65535, 65536}) {
        std::string s(n, 'z');
        EXPECT_EQ(MessagePackSerializer::Serialize(s), TheirPack(s)) << n;
        // msgpack-cxx packs a vector of char as binary, which makes it the counterpart of
        // rt::Bytes rather than an array of numbers.
        std::vector<char> bin(n, 1);
        EXPECT_EQ(MessagePackSerializer::Serialize(rt::Bytes(n, 1)), TheirPack(bin)) << n;
        EXPECT_EQ(MessagePackSerializer::Serialize(std::vector<std::int32_t>(n % 70000, 3)),
                  TheirPack(std::vector<std::int32_t>(n % 70000, 3)));
    }
    std::map<std::string, std::int32_t> m;
    // Twenty entries exceed the 15 that fit in a one-byte map header. Both sides walk the same
    // sorted map, so the entry order agrees too.
    for (int i = 0; i < 20; ++i) m[std::to_string(i)] = i;
    EXPECT_EQ(MessagePackSerializer::Serialize(m), TheirPack(m));
}

TEST(MsgpackCxxCrossCheck, TheyReadOurRecords) {
    Everything e;
    e.I64 = -9'000'000'000;
    // Larger than INT64_MAX, so a signed reading would not return it.
    e.U64 = 18'000'000'000'000'000'000u;
    e.F = 0.25f;
    e.Text = "hello";
    e.Data = rt::Bytes{9, 8, 7};
    e.Nested = std::make_shared<ConflictResultPoints>();
    e.Nested->Team = "red";
    e.Nested->Points = 200;
    e.Sorted = {{"a", 1}, {"b", -2}};
    // Unix epoch plus 1,700,000,000 seconds plus 1,234,567 ticks of 100 ns, which is the
    // 123,456,700 ns expected at the end.
    e.When =
        rt::DateTime(621'355'968'000'000'000 + 10'000'000LL * 1'700'000'000 + 1234567, rt::DateTimeKind::Utc);
    e.Id.bytes[3] = 0xff;

    auto handle = TheirUnpack(MessagePackSerializer::Serialize(e));
    // Refers into handle, which has to stay alive until the last check.
    const msgpack::object& o = handle.get();
    ASSERT_EQ(o.type, msgpack::type::ARRAY);
    // The record is an array indexed by key. The size check must stop the test on failure, because
    // elements up to index 29 are read through a raw pointer.
    ASSERT_EQ(o.via.array.size, 34u);
    const msgpack::object* a = o.via.array.ptr;
    EXPECT_EQ(a[4].as<std::int64_t>(), -9'000'000'000);
    EXPECT_EQ(a[8].as<std::uint64_t>(), 18'000'000'000'000'000'000u);
    EXPECT_EQ(a[9].type, msgpack::type::FLOAT32);
    EXPECT_EQ(a[9].as<float>(), 0.25f);
    EXPECT_EQ(a[13].as<std::string>(), "hello");
    EXPECT_EQ(a[15].type, msgpack::type::BIN);
    EXPECT_EQ(a[17].type, msgpack::type::NIL);
    ASSERT_EQ(a[20].type, msgpack::type::ARRAY);
    // The nested record is an array too, with Team at 0 and Points at 1.
    EXPECT_EQ(a[20].via.array.ptr[0].as<std::string>(), "red");
    EXPECT_EQ(a[20].via.array.ptr[1].as<int>(), 200);
    EXPECT_EQ((a[25].as<std::map<std::string, std::int64_t>>()), e.Sorted);
    // Byte 3 comes out first because the leading group of the id is printed from its highest byte
    // down.
    EXPECT_EQ(a[28].as<std::string>(), "ff000000-0000-0000-0000-000000000000");
    // The timestamp extension as msgpack-cxx understands it.
    auto ts = a[29].as<msgpack::type::ext>();
    // Extension type -1 is the one MessagePack reserves for timestamps.
    EXPECT_EQ(ts.type(), -1);
    auto when = a[29].as<timespec>();
    EXPECT_EQ(when.tv_sec, 1'700'000'000);
    EXPECT_EQ(when.tv_nsec, 123456700);
}

TEST(MsgpackCxxCrossCheck, WeReadTheirs) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    // Announces four elements. The first two fill Team and Points; the null and the array after
    // them must be skipped without disturbing the result.
    p.pack_array(4);
    p.pack(std::string("blue"));
    p.pack(std::int64_t{70000});
    p.pack_nil();
    p.pack(std::vector<int>{1, 2, 3});
    std::vector<std::uint8_t> bytes(buffer.data(), buffer.data() + buffer.size());
    auto points = MessagePackSerializer::Deserialize<ConflictResultPoints>(bytes);
    EXPECT_EQ(points->Team, "blue");
    EXPECT_EQ(points->Points, 70000);
}

}  // namespace
}  // namespace fox::platform::test
