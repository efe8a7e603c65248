#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "match-network/protocol/signals/INetworkSignal.h"

namespace fox::matchnet::protocol {

// One network signal in its envelope, in the serializer's LZ4 mode: what a room event of the match
// carries either way.
struct NetworkMessageCodec {
    static std::vector<std::uint8_t> Encode(const std::shared_ptr<INetworkSignal>& signal);
    // The same into `out` (emptied first), whose storage a sender keeps from one signal to the next.
    static void EncodeInto(const std::shared_ptr<INetworkSignal>& signal, std::vector<std::uint8_t>& out);
    // The envelope's signal (null when it holds none); throws when the bytes are no envelope.
    static std::shared_ptr<INetworkSignal> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace fox::matchnet::protocol
