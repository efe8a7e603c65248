#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/DataCollection.h"
#include "backend/records/DefsData.h"
#include "backend/records/Response.h"
#include "backend/requests/RequestQueue.h"
#include "cmake/TestPaths.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/MessagePackWriter.h"
#include "platform/tests/memory/AllocationCounter.h"
#include "platform/tests/memory/HostileMessages.h"
#include "shared-logic/base/CommandBatch.h"

namespace fox::backend {
namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;
using platform::MessagePackSerializerOptions;
using platform::test::AllocationCounter;
using platform::test::Compressed;
using platform::test::RepeatedArray;

// What a decode may allocate besides what it charges: the error text, the pools' bookkeeping.
constexpr size_t kSlack = 4096;

// The client reads a reply's collection and its response in the LZ4 mode, up to its reply limit.
MessagePackSerializerOptions ReplyOptions() {
    auto options = LZ4MessagePackSerializer::Options();
    options.MaxDecompressedLength = RequestQueue::MaxReplyPlainBytes;
    return options;
}

std::vector<std::uint8_t> Bytes(std::initializer_list<std::uint8_t> bytes) {
    return bytes;
}

struct Outcome {
    size_t peak = 0;
    std::string error;
};

// The peak is kept in the test's report under `key`.
template <class F>
Outcome Measure(const std::string& key, F&& decode) {
    Outcome outcome;
    outcome.peak = AllocationCounter::PeakDuring([&] {
        try {
            decode();
        } catch (const platform::MessagePackSerializationException& e) {
            outcome.error = e.what();
        }
    });
    ::testing::Test::RecordProperty(key, std::to_string(outcome.peak));
    return outcome;
}

// Pads a record's encoding to `size` bytes with one more element, a byte array the reader skips.
std::vector<std::uint8_t> PaddedTo(std::vector<std::uint8_t> bytes, size_t size) {
    const size_t length = size - bytes.size() - 5;
    bytes.push_back(0xc6);
    bytes.resize(bytes.size() + 4);
    platform::MessagePackWriter::Store32(bytes.data() + bytes.size() - 4, static_cast<std::uint32_t>(length));
    bytes.resize(size, 0);
    return bytes;
}

struct Hostile {
    const char* name;
    std::vector<std::uint8_t> plain;
    bool fails;
};

// Request bodies whose command batch inflates from a 263 KB LZ4 block to 64 MB: empty arrays, each a
// command, as the whole batch or as a count the budget admits followed by skipped bytes. Read as the
// peer reads a batch request (the collection, then the batch in its compressed form), each stays within
// the budget of its plain size and fails with the budget's error.
TEST(DecodeMemory, BatchRequestsStayWithinTheBudget) {
    const size_t plain = LZ4MessagePackSerializer::Options().MaxDecompressedLength;
    // CommandBatch: [commands, controlHash 0, crc 0, version 0, false], and a sixth, unknown key.
    const auto trailer = Bytes({0x00, 0x00, 0x00, 0xc2});
    auto whole = RepeatedArray(plain - 10, Bytes({0x90}), Bytes({0x95}));
    whole.insert(whole.end(), trailer.begin(), trailer.end());
    auto counted = RepeatedArray(3'000'000, Bytes({0x90}), Bytes({0x96}));
    counted.insert(counted.end(), trailer.begin(), trailer.end());
    const Hostile cases[] = {
        {"64 MB of empty commands", whole, true},
        {"3 million empty commands, then skipped bytes", PaddedTo(counted, plain), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Hostile& c = cases[i];
        ASSERT_EQ(c.plain.size(), plain) << c.name;
        S::DataCollection body;
        body.Data = Compressed(c.plain);
        ASSERT_LT(body.Data->size(), 270'000u) << c.name;
        const auto wire = MessagePackSerializer::Serialize(body);

        Outcome outcome = Measure("peak_bytes_" + std::to_string(i), [&] {
            auto collection = MessagePackSerializer::Deserialize<S::DataCollection>(wire);
            LZ4MessagePackSerializer::Deserialize<shared::CommandBatch>(*collection->Data);
        });
        EXPECT_NE(outcome.error.find("memory budget"), std::string::npos) << c.name << ": " << outcome.error;
        EXPECT_LE(outcome.peak, LZ4MessagePackSerializer::Options().Budget.For(plain) + wire.size() + kSlack)
            << c.name;
    }
}

// Replies whose response inflates to the client's reply limit from about 130 KB: its definitions' page
// names all nils, or as many as the budget admits followed by skipped bytes. Read as the client reads a
// reply, each stays within the budget of its plain size.
TEST(DecodeMemory, RepliesStayWithinTheBudget) {
    const size_t plain = RequestQueue::MaxReplyPlainBytes;
    // S.Response: keys 0 to 5, DefsData [nil, PageName, Json nil, 0], keys 7 to 14 (and an unknown 15).
    const auto head = Bytes({0xc0, 0x02, 0xc0, 0xc0, 0x00, 0xc0, 0x94, 0xc0});
    const auto tail = Bytes({0xc0, 0x00, 0x00, 0xc0, 0xc2, 0xc0, 0x00, 0xc0, 0xc0, 0x00});
    auto response = [&](std::vector<std::uint8_t> header, size_t nils) {
        header.insert(header.end(), head.begin(), head.end());
        auto bytes = RepeatedArray(nils, Bytes({0xc0}), header);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    const Hostile cases[] = {
        {"all nils", response({0x9f}, plain - 1 - head.size() - 5 - tail.size()), true},
        {"700 000 nils, then skipped bytes", PaddedTo(response({0xdc, 0x00, 0x10}, 700'000), plain), false},
    };
    const auto options = ReplyOptions();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Hostile& c = cases[i];
        ASSERT_EQ(c.plain.size(), plain) << c.name;
        S::DataCollection reply;
        reply.Response = Compressed(c.plain);
        ASSERT_LT(reply.Response->size(), 140'000u) << c.name;
        const auto wire = MessagePackSerializer::Serialize(reply);

        Outcome outcome = Measure("peak_bytes_" + std::to_string(i), [&] {
            auto collection = MessagePackSerializer::Deserialize<S::DataCollection>(wire, options);
            MessagePackSerializer::Deserialize<S::Response>(*collection->Response, options);
        });
        if (c.fails) {
            EXPECT_NE(outcome.error.find("memory budget"), std::string::npos)
                << c.name << ": " << outcome.error;
        } else {
            EXPECT_EQ(outcome.error, "") << c.name;
        }
        EXPECT_LE(outcome.peak, options.Budget.For(plain) + wire.size() + kSlack) << c.name;
    }
}

// 4 MB of nils as a plain definitions set: each nil a 40-byte nullable string, the list growing by
// doubling.
TEST(DecodeMemory, PlainNilsStopAtTheBudget) {
    const size_t plain = size_t{4} << 20;
    auto defs = RepeatedArray(plain - 9, Bytes({0xc0}), Bytes({0x94, 0xc0, 0x90}));
    defs.push_back(0x00);
    ASSERT_EQ(defs.size(), plain);
    Outcome outcome = Measure("peak_bytes", [&] { MessagePackSerializer::Deserialize<S::DefsData>(defs); });
    EXPECT_NE(outcome.error.find("memory budget"), std::string::npos) << outcome.error;
    EXPECT_LE(outcome.peak, MessagePackSerializerOptions{}.Budget.For(plain) + kSlack);
}

// Real definitions as large as the client's reply limit allows (the sample game's pages, repeated)
// decode within the standard budget.
TEST(DecodeMemory, DefinitionsUpToTheReplyLimitDecode) {
    auto defs = std::make_shared<S::DefsData>();
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(FOX_SOURCE_DIR) + "/content/definitions")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        defs->PageName->push_back(entry.path().stem().string());
        defs->Json->push_back(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    ASSERT_FALSE(defs->Json->empty());
    const auto options = ReplyOptions();
    const size_t copies =
        options.MaxDecompressedLength * 7 / 8 / MessagePackSerializer::Serialize(defs).size();
    const auto names = *defs->PageName;
    const auto pages = *defs->Json;
    for (size_t i = 1; i < copies; ++i) {
        defs->PageName->insert(defs->PageName->end(), names.begin(), names.end());
        defs->Json->insert(defs->Json->end(), pages.begin(), pages.end());
    }
    auto response = std::make_shared<S::Response>();
    response->DefsData = defs;
    const auto plain = MessagePackSerializer::Serialize(response);
    const auto packed = LZ4MessagePackSerializer::Serialize(response);

    std::shared_ptr<S::Response> back;
    Outcome outcome = Measure(
        "peak_bytes", [&] { back = MessagePackSerializer::Deserialize<S::Response>(packed, options); });
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(MessagePackSerializer::Serialize(back), plain);
    EXPECT_LE(outcome.peak, options.Budget.For(plain.size()) + kSlack);
}

}  // namespace
}  // namespace fox::backend
