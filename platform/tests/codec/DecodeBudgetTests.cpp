#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/tests/codec/Hex.h"
#include "platform/tests/codec/TestRecords.h"

namespace fox::platform::test {
namespace {

TEST(DecodeBudget, GrowsWithTheInputUpToTheCap) {
    const DecodeBudget standard;
    EXPECT_EQ(standard.For(0), standard.Allowance);
    EXPECT_EQ(standard.For(1000), standard.Allowance + 1000 * standard.BytesPerInputByte);
    EXPECT_EQ(standard.For(size_t{64} << 20), standard.MaxBytes);
    EXPECT_EQ(standard.For(SIZE_MAX), standard.MaxBytes);  // no overflow
    const DecodeBudget flat{.BytesPerInputByte = 0, .Allowance = 100, .MaxBytes = 1000};
    EXPECT_EQ(flat.For(SIZE_MAX), 100u);
    const DecodeBudget capped{.BytesPerInputByte = 1, .Allowance = 5000, .MaxBytes = 1000};
    EXPECT_EQ(capped.For(0), 1000u);
}

std::string Failure(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const MessagePackSerializationException& e) {
        return e.what();
    }
    return "no error";
}

// An array32 of `count` copies of one byte.
std::vector<std::uint8_t> Repeated(std::uint8_t element, size_t count) {
    std::vector<std::uint8_t> bytes{0xdd, 0, 0, 0, 0};
    MessagePackWriter::Store32(bytes.data() + 1, static_cast<std::uint32_t>(count));
    bytes.resize(bytes.size() + count, element);
    return bytes;
}

std::vector<std::uint8_t> Packed(const std::vector<std::uint8_t>& plain) {
    std::vector<std::uint8_t> out;
    codec::AppendMessage(plain, out, LZ4MessagePackSerializer::Options());
    return out;
}

// 256 KB of empty arrays, each a record: far more than the standard budget of its size, through every
// way in which a message is read.
TEST(DecodeBudget, EveryEntryPointStopsAtItsBudget) {
    using Records = std::vector<std::shared_ptr<ConflictResultPoints>>;
    const auto plain = Repeated(0x90, 256 << 10);
    const auto packed = Packed(plain);
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"plain", [&] { MessagePackSerializer::Deserialize<Records>(plain); }},
        {"plain, bytes read",
         [&] {
             size_t read = 0;
             MessagePackSerializer::Deserialize<Records>(plain, read);
         }},
        {"compressed", [&] { LZ4MessagePackSerializer::Deserialize<Records>(packed); }},
        {"compressed, own options",
         [&] { MessagePackSerializer::Deserialize<Records>(packed, LZ4MessagePackSerializer::Options()); }},
        {"a reader of its own",
         [&] {
             MessagePackReader reader(plain);
             Records records;
             Formatter<Records>::Read(reader, records);
         }},
        {"a record field",
         [&] {
             // Everything's keys 0 to 20 hold zero, false or null; key 21 is its list of records.
             auto holder = Hex("dc 00 16 c2 00 00 00 00 00 00 00 00 00 00 00 00 c0 a0 c0 90 c0 c0 90 c0");
             holder.insert(holder.end(), plain.begin(), plain.end());
             MessagePackSerializer::Deserialize<Everything>(holder);
         }},
    };
    for (const auto& [name, decode] : entries) {
        std::string error = Failure(decode);
        EXPECT_NE(error.find("decodes into more than its memory budget of"), std::string::npos)
            << name << ": " << error;
        EXPECT_NE(error.find("at offset"), std::string::npos) << name << ": " << error;
    }
}

// A compressed message spends its budget on its buffer first, and one announcing more than the whole
// budget is refused before anything is decompressed.
TEST(DecodeBudget, TheDecompressionBufferIsCharged) {
    auto message = Hex("c5 86 a0");  // bin16 of 34464 bytes: charged little more than its bytes
    message.resize(3 + 0x86a0, 'x');

    auto options = LZ4MessagePackSerializer::Options();
    options.Budget = {.BytesPerInputByte = 1, .Allowance = 64};
    EXPECT_EQ(Failure([&] { MessagePackSerializer::Deserialize<rt::Bytes>(message, options); }), "no error");
    EXPECT_NE(Failure([&] {
                  MessagePackSerializer::Deserialize<rt::Bytes>(Packed(message), options);
              }).find("memory budget"),
              std::string::npos);

    options.Budget = {.MaxBytes = 1000};
    EXPECT_NE(Failure([&] {
                  MessagePackSerializer::Deserialize<rt::Bytes>(Packed(message), options);
              }).find("Compressed message announces 34467 bytes, more than its memory budget of 1000"),
              std::string::npos);
}

// Values skipped under keys the reader does not know, or of unknown union cases, cost nothing.
TEST(DecodeBudget, SkippedValuesCostNothing) {
    auto bytes = Hex("92 c5 ff ff");
    bytes.resize(bytes.size() + 0xffff, 0);
    auto lists = Repeated(0x90, 100'000);
    bytes.insert(bytes.end(), lists.begin(), lists.end());
    MessagePackSerializerOptions options;
    options.Budget = {.BytesPerInputByte = 0, .Allowance = 1024};
    EXPECT_NO_THROW(MessagePackSerializer::Deserialize<Empty>(bytes, options));

    auto unknown_case = Hex("92 63");
    unknown_case.insert(unknown_case.end(), lists.begin(), lists.end());
    EXPECT_EQ(MessagePackSerializer::Deserialize<IData>(unknown_case, options), nullptr);
}

}  // namespace
}  // namespace fox::platform::test
