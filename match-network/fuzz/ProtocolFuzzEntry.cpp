// The codec's fuzz entry over the battle wire records: everything a match peer decodes from the other
// side (envelopes of every signal, mode snapshots and their parts, points).
#include <cstddef>
#include <cstdint>
#include <span>

#include "match-network/protocol/controlpoints/ControlPointState.h"
#include "match-network/protocol/points/GamePoints.h"
#include "match-network/protocol/signals/MessageBase.h"
#include "match-network/protocol/signals/NetworkMessage.h"
#include "match-network/protocol/snapshots/DeadlyFightModeSnapshot.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/StatisticsState.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/fuzz/CodecFuzzEntry.h"
#include "platform/fuzz/RoundTrip.h"

namespace fox::platform::fuzz {

void DecodeAll(const std::uint8_t* data, size_t size) {
    std::span<const std::uint8_t> input(data, size);
    const MessagePackSerializerOptions lz4 =
        MessagePackSerializerOptions{}.WithCompression(MessagePackCompression::Lz4Block);
    TryRoundTrip<matchnet::protocol::NetworkMessage>(input, lz4);
    TryRoundTrip<matchnet::protocol::MessageBase>(input, lz4);
    TryRoundTrip<matchnet::protocol::PointCaptureModeSnapshot>(input, lz4);
    TryRoundTrip<matchnet::protocol::TeamDeathMatchModeSnapshot>(input, lz4);
    TryRoundTrip<matchnet::protocol::DeadlyFightModeSnapshot>(input, lz4);
    TryRoundTrip<matchnet::protocol::StatisticsState>(input, lz4);
    TryRoundTrip<matchnet::protocol::GamePoints>(input, lz4);
}

}  // namespace fox::platform::fuzz
