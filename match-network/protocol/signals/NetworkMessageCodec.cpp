/*
 * Converts a signal to LZ4 MessagePack bytes and back by way of a NetworkMessage envelope, keeping
 * no state between calls.
 */
#include "match-network/protocol/signals/NetworkMessageCodec.h"

#include "match-network/protocol/signals/NetworkMessage.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::matchnet::protocol {

std::vector<std::uint8_t> NetworkMessageCodec::Encode(const std::shared_ptr<INetworkSignal>& signal) {
    // The temporary envelope shares the caller's signal for the duration of the call.
    return platform::LZ4MessagePackSerializer::Serialize(NetworkMessage(signal));
}

void NetworkMessageCodec::EncodeInto(const std::shared_ptr<INetworkSignal>& signal,
                                     std::vector<std::uint8_t>& out) {
    out.clear();
    platform::LZ4MessagePackSerializer::Serialize(out, NetworkMessage(signal));
}

std::shared_ptr<INetworkSignal> NetworkMessageCodec::Decode(std::span<const std::uint8_t> bytes) {
    auto message = platform::LZ4MessagePackSerializer::Deserialize<NetworkMessage>(bytes);
    // A null envelope and an envelope without a signal give the same result, null.
    return message ? message->signal : nullptr;
}

}  // namespace fox::matchnet::protocol
