// The codec's fuzz corpus through the battle data model's decoders: malformed input ends in the
// codec's error (or, for a vector without its array, an argument error), and what decodes re-encodes
// to bytes that decode to themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/tests/data/DataTestComponents.h"

namespace fox::shared::protocol {
namespace {

using platform::MessagePackSerializer;
using platform::MessagePackSerializerOptions;

template <class T>
void Try(std::span<const std::uint8_t> input, const MessagePackSerializerOptions& options) {
    platform::Held<T> value;
    try {
        value = MessagePackSerializer::Deserialize<T>(input, options);
    } catch (const platform::MessagePackSerializationException&) {
        return;
    } catch (const std::invalid_argument&) {
        return;
    }
    std::vector<std::uint8_t> once = MessagePackSerializer::Serialize(value);
    // The re-encoding drops skipped values, so the input's decode budget does not bound it.
    MessagePackSerializerOptions unbounded;
    unbounded.Budget.Allowance = unbounded.Budget.MaxBytes = SIZE_MAX;
    std::vector<std::uint8_t> twice =
        MessagePackSerializer::Serialize(MessagePackSerializer::Deserialize<T>(once, unbounded));
    EXPECT_EQ(once, twice);
}

TEST(DataFuzzCorpus, EveryInputEndsInAValueOrAReadError) {
    const std::filesystem::path corpus = std::filesystem::path(FOX_SOURCE_DIR) / "platform/fuzz/corpus";
    const MessagePackSerializerOptions plain;
    const MessagePackSerializerOptions lz4 =
        plain.WithCompression(platform::MessagePackCompression::Lz4Block);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        for (const auto* options : {&plain, &lz4}) {
            Try<CompositeData>(bytes, *options);
            Try<UnitData>(bytes, *options);
            Try<Inventory>(bytes, *options);
            Try<IData>(bytes, *options);
            Try<TimeStampData>(bytes, *options);
            Try<std::vector<std::shared_ptr<IData>>>(bytes, *options);
        }
        ++files;
    }
    EXPECT_GE(files, 20);
}

}  // namespace
}  // namespace fox::shared::protocol
