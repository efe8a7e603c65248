#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/di/ObjectPtr.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// Wraps one network signal in its envelope and writes it in the serializer's LZ4 mode, and reads it
// back. The envelope's records live with the match protocol; the link only moves its bytes.
class INetworkMessageCodec {
    FOX_INTERFACE(INetworkMessageCodec, "Common.Network.INetworkMessageCodec")
public:
    virtual std::vector<std::uint8_t> Encode(const core::ObjectPtr& signal) = 0;
    // The same into `out`, for a sender that keeps one buffer from one signal to the next.
    virtual void EncodeInto(const core::ObjectPtr& signal, std::vector<std::uint8_t>& out) {
        out = Encode(signal);
    }
    // The envelope's signal (null when it holds none); throws when the bytes are no envelope.
    virtual core::ObjectPtr Decode(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace fox::matchnet
