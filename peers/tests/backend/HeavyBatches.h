#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Nullable.h"
#include "shared-logic/base/CommandBatch.h"

// Command batches that cost the back-end peer the most to read per byte sent, for the tests and the
// benchmark of its decode.
namespace fox::peers::testing {

struct HeavyBatch {
    rt::Bytes lz4;          // as a client sends it
    std::size_t plain = 0;  // its length decompressed
    double Ratio() const { return static_cast<double>(plain) / static_cast<double>(lz4.size()); }
};

inline HeavyBatch Compressed(const std::shared_ptr<shared::CommandBatch>& batch) {
    return {platform::LZ4MessagePackSerializer::Serialize(batch),
            platform::MessagePackSerializer::Serialize(batch).size()};
}

// `count` copies of one small command: LZ4 packs them about as tightly as it can (some 250 times).
inline HeavyBatch RepeatedCommands(std::size_t count) {
    auto command = std::make_shared<shared::Command>();
    command->SerialNumber = 1;
    command->SerializedCommandData = rt::Bytes{0x92, 0x01, 0xc0};
    auto batch = std::make_shared<shared::CommandBatch>();
    batch->commandsList->assign(count, command);
    return Compressed(batch);
}

// `count` commands of `zeros` zero bytes and a little noise each: compressed some (zeros + 20) / 12
// times, as densely as the peer still reads.
inline HeavyBatch NoisyCommands(std::size_t count, std::size_t zeros, std::uint32_t seed = 1) {
    std::mt19937 random(seed);
    auto batch = std::make_shared<shared::CommandBatch>();
    for (std::size_t i = 0; i < count; ++i) {
        auto command = std::make_shared<shared::Command>();
        command->SerialNumber = static_cast<std::int32_t>(random());
        rt::Bytes data(zeros + 2, 0);
        data[0] = static_cast<std::uint8_t>(random());
        data[1] = static_cast<std::uint8_t>(random());
        command->SerializedCommandData = std::move(data);
        batch->commandsList->push_back(std::move(command));
    }
    return Compressed(batch);
}

}  // namespace fox::peers::testing
