/*
 * Measures real heap use during decoding and holds it against the decoder's memory budget. The
 * first test decodes many small elements into each kind of container with no effective limit, and
 * checks that the amount charged covers the measured peak. The later ones set a limit and check
 * that compressed messages and JSON text fail with a budget error before using more than it
 * allows, or succeed once the limit is raised. Inputs are built before measuring starts, so the
 * peaks hold only what decoding itself allocates. The peaks are process-wide, so other threads'
 * allocations would count too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/codec/JsonReader.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/Record.h"
#include "platform/codec/RecordCodec.h"
#include "platform/tests/memory/AllocationCounter.h"
#include "platform/tests/memory/HostileMessages.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"

namespace fox::platform::test {

class IShape {
    FOX_INLINE_INTERFACE(IShape, "Memory.IShape")
    FOX_UNION(IShape)
};

// Serves as a class case of IShape and as a plain record. An element of one byte, 90, creates a
// whole Node, which is the growth these tests measure.
class Node : public rt::Object, public IShape {
    FOX_CLASS(Node, "Memory.Node", rt::Object, IShape)
public:
    rt::Nullable<std::string> Name;
    std::int64_t Value = 0;
    rt::Nullable<std::vector<std::int32_t>> Items;
    // Lets one message element create two nodes: in 94 c0 00 c0 90 the final 90 is a nested empty
    // record.
    std::shared_ptr<Node> Next;
    FOX_RECORD(Node, FOX_KEY(0, Name), FOX_KEY(1, Value), FOX_KEY(2, Items), FOX_KEY(3, Next))
};

struct Box : IShape {
    FOX_STRUCT(Box, "Memory.Box")
    double Size[6] = {};
    std::int32_t Id = 0;
    FOX_RECORD(Box, FOX_KEY(0, Id))
};

FOX_RECORD_CODEC(Node)
FOX_RECORD_CODEC(Box)
FOX_UNION_CODEC(IShape, FOX_CASE(0, Node), FOX_CASE(1, Box))

namespace {

// What a decode may allocate besides what it charges: the error text of a failed read, the pools'
// bookkeeping of a first call.
constexpr size_t kSlack = 4096;
// Large enough for a small error per element to show: a single uncharged byte each would add up to
// 50,000, far beyond kSlack.
constexpr size_t kCount = 50'000;

std::vector<std::uint8_t> Bytes(std::initializer_list<std::uint8_t> bytes) {
    return bytes;
}

// Keys 0, 1, 2, ... as uint32 integers, each followed by `value`.
std::vector<std::uint8_t> IntegerKeyedMap(size_t count, std::initializer_list<std::uint8_t> value) {
    // Writes the header with a zero count first, then stores the real count over bytes 1 to 4.
    std::vector<std::uint8_t> bytes{MessagePackCode::Map32, 0, 0, 0, 0};
    MessagePackWriter::Store32(bytes.data() + 1, static_cast<std::uint32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        bytes.push_back(MessagePackCode::UInt32);
        // Store32 writes through a raw pointer, so the four bytes must exist before it is called.
        bytes.resize(bytes.size() + 4);
        MessagePackWriter::Store32(bytes.data() + bytes.size() - 4, static_cast<std::uint32_t>(i));
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    return bytes;
}

// An array of distinct 20-character strings.
std::vector<std::uint8_t> DistinctStrings(size_t count) {
    // Takes the header of an empty array and overwrites its count, which relies on that header
    // having a 32-bit count after the first byte.
    std::vector<std::uint8_t> bytes = RepeatedArray(0, {});
    MessagePackWriter::Store32(bytes.data() + 1, static_cast<std::uint32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        std::string text = std::to_string(i);
        // Pads on the left to a fixed length: 123 becomes seventeen k's and then 123. The number
        // keeps the strings distinct, so a set retains all of them.
        text.insert(0, 20 - text.size(), 'k');
        // b4 is the short-string marker a0 plus the length 20, so it must change if the padded
        // length does.
        bytes.push_back(0xb4);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

struct Shape {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // Decodes the bytes with an unlimited budget; returns what the reader charged.
    std::function<size_t(const std::vector<std::uint8_t>&)> decode;
};

template <class T>
size_t DecodeAs(const std::vector<std::uint8_t>& bytes) {
    // With SIZE_MAX as the budget no read is refused, and the reader simply adds up its charges.
    MessagePackReader reader(bytes, MessagePackReader::kDefaultMaxDepth, SIZE_MAX);
    // The value lives until the function returns, so the measured peak includes the finished
    // container.
    Held<T> value{};
    Formatter<Held<T>>::Read(reader, value);
    // Bytes left over would mean that only part of the message was measured.
    EXPECT_TRUE(reader.End());
    return reader.BudgetSpent();
}

// Every kind of value a message multiplies, built from one-byte (or nearly) elements: what the reader
// charges covers what the allocator hands out for it.
TEST(DecodeMemory, ChargesCoverWhatIsAllocated) {
    const Shape shapes[] = {
        {"empty records in a list", RepeatedArray(kCount, Bytes({0x90})),
         DecodeAs<std::vector<std::shared_ptr<Node>>>},
        {"nils in a list of nullable strings", RepeatedArray(kCount, Bytes({0xc0})),
         DecodeAs<std::vector<rt::Nullable<std::string>>>},
        {"empty lists in a list", RepeatedArray(kCount, Bytes({0x90})),
         DecodeAs<std::vector<std::vector<std::int32_t>>>},
        {"empty records in a list of structs", RepeatedArray(kCount, Bytes({0x90})),
         DecodeAs<std::vector<Box>>},
        {"20-character strings", DistinctStrings(kCount), DecodeAs<std::vector<std::string>>},
        {"one-byte byte arrays", RepeatedArray(kCount, Bytes({0xc4, 0x01, 0x00})),
         DecodeAs<std::vector<rt::Bytes>>},
        {"integers in a linked list", RepeatedArray(kCount, Bytes({0x00})),
         DecodeAs<std::list<std::int64_t>>},
        {"integers in a deque", RepeatedArray(kCount, Bytes({0x00})), DecodeAs<std::deque<std::int64_t>>},
        {"class cases of a union", RepeatedArray(kCount, Bytes({0x92, 0x00, 0x90})),
         DecodeAs<std::vector<std::shared_ptr<IShape>>>},
        {"struct cases of a union", RepeatedArray(kCount, Bytes({0x92, 0x01, 0x90})),
         DecodeAs<std::vector<std::shared_ptr<IShape>>>},
        {"nested records", RepeatedArray(kCount, Bytes({0x94, 0xc0, 0x00, 0xc0, 0x90})),
         DecodeAs<std::vector<std::shared_ptr<Node>>>},
        {"sorted map of nil records", IntegerKeyedMap(kCount, {0xc0}),
         DecodeAs<std::map<std::uint32_t, std::shared_ptr<Node>>>},
        {"hash map", IntegerKeyedMap(kCount, {0x00}),
         DecodeAs<std::unordered_map<std::uint32_t, std::int32_t>>},
        {"dictionary", IntegerKeyedMap(kCount, {0x00}),
         DecodeAs<rt::Dictionary<std::uint32_t, std::int32_t>>},
        {"ordered map", IntegerKeyedMap(kCount, {0x00}),
         DecodeAs<rt::OrderedMap<std::uint32_t, std::int32_t>>},
        {"sorted set of strings", DistinctStrings(kCount), DecodeAs<std::set<std::string>>},
        {"hash set of strings", DistinctStrings(kCount), DecodeAs<std::unordered_set<std::string>>},
    };
    for (const Shape& shape : shapes) {
        size_t spent = 0;
        // Only the decode runs inside the measurement; the charge is handed out through the
        // captured variable.
        size_t peak = AllocationCounter::PeakDuring([&] { spent = shape.decode(shape.bytes); });
        EXPECT_LE(peak, spent + kSlack)
            << shape.name << ": " << shape.bytes.size() << " bytes charged " << spent;
        // A peak of zero would satisfy the check above without anything having been measured.
        EXPECT_GT(peak, 0u) << shape.name;
    }
}

// Drops the decoded value at once. As a template with one signature for each type, its instances
// fit the function pointer in Amplifier.
template <class T>
void DecodeMessage(const std::vector<std::uint8_t>& message, const MessagePackSerializerOptions& options) {
    MessagePackSerializer::Deserialize<T>(message, options);
}

struct Amplifier {
    const char* name;
    // One encoded element, to be repeated; the tests below count on it being a single byte when
    // they work out message sizes.
    std::vector<std::uint8_t> element;
    void (*decode)(const std::vector<std::uint8_t>&, const MessagePackSerializerOptions&);
};
const Amplifier kAmplifiers[] = {
    {"empty records", {0x90}, DecodeMessage<std::vector<std::shared_ptr<Node>>>},
    {"nils", {0xc0}, DecodeMessage<std::vector<rt::Nullable<std::string>>>},
};

// Returns the error text, or an empty string when the decode succeeds. Copying the text may
// allocate inside a measurement, which kSlack allows for.
std::string FailureOf(const Amplifier& a, const std::vector<std::uint8_t>& message,
                      const MessagePackSerializerOptions& options) {
    try {
        a.decode(message, options);
    } catch (const MessagePackSerializationException& e) {
        return e.what();
    }
    return "";
}

// A compressed message of one-byte elements stops at its budget (its decompression buffer included),
// however small its compressed form.
TEST(DecodeMemory, CompressedAmplificationStopsAtTheBudget) {
    // 4 MiB, or 4,194,304 bytes. The array header takes five of them, so kPlain - 5 one-byte
    // elements fill the plain message exactly.
    constexpr size_t kPlain = size_t{4} << 20;
    const auto options = LZ4MessagePackSerializer::Options();
    for (const Amplifier& a : kAmplifiers) {
        const auto message = Compressed(RepeatedArray(kPlain - 5, a.element));
        // Makes sure the input really is small: under 20,971 bytes for 4 MiB of content. Without
        // that, the test would say nothing about compression.
        ASSERT_LT(message.size(), kPlain / 200) << a.name;
        std::string error;
        size_t peak = AllocationCounter::PeakDuring([&] { error = FailureOf(a, message, options); });
        EXPECT_NE(error.find("memory budget"), std::string::npos) << a.name << ": " << error;
        // The bound is worked out from the plain size, not from the much smaller compressed one.
        EXPECT_LE(peak, options.Budget.For(kPlain) + kSlack) << a.name;
    }
}

// A caller that expects larger messages passes a larger budget.
TEST(DecodeMemory, CallersCanGiveALargerBudget) {
    for (const Amplifier& a : kAmplifiers) {
        const auto message = Compressed(RepeatedArray(64 << 10, a.element));
        auto options = LZ4MessagePackSerializer::Options();
        // The default budget must refuse this message first, or the success below would not show
        // that the larger budget made the difference.
        EXPECT_NE(FailureOf(a, message, options), "") << a.name;
        // Changes only this local copy of the options, made anew for each amplifier.
        options.Budget.BytesPerInputByte = 512;
        EXPECT_EQ(FailureOf(a, message, options), "") << a.name;
    }
}

// JSON text of one kind of element, a megabyte of it, parsed with a budget of a few bytes per byte:
// the parse stops at the budget, and what it held by then stays within it.
TEST(DecodeMemory, JsonTextStopsAtTheBudget) {
    // With no fixed allowance the limit depends on the text's length alone: at four bytes for each
    // byte, about 4 MiB for a text of 1 MiB.
    const DecodeBudget tight{.BytesPerInputByte = 4, .Allowance = 0};
    for (std::string element : {"[]", "{}", "null", "0", "\"\"", "[[]]", "\"a string of more than fifteen\"",
                                "{\"a key of more than fifteen\":0}", "{\"k\":0,\"l\":[]}"}) {
        std::string text = "[";
        while (text.size() < (1u << 20)) text += element + ",";
        // Replaces the last comma, turning "[0,0," into "[0,0]". The text is then well formed, so
        // a syntax error cannot end the parse in place of the budget.
        text.back() = ']';
        std::string error;
        size_t peak = AllocationCounter::PeakDuring([&] {
            try {
                ParseUntrustedJson(text, tight);
            } catch (const JsonReadException& e) {
                error = e.what();
            }
        });
        // Checks the reason as well as the failure; an empty text here means that the parse went
        // through.
        EXPECT_NE(error.find("memory budget"), std::string::npos) << element << ": " << error;
        EXPECT_LE(peak, tight.For(text.size()) + kSlack) << element;
    }
}

}  // namespace
}  // namespace fox::platform::test
