#pragma once

#include "match-network/connection/INetworkMessageCodec.h"

namespace fox::matchnet {

// The match protocol's envelope (the one the match host speaks) as the link's codec.
class MatchMessageCodec final : public rt::Object, public INetworkMessageCodec {
    FOX_CLASS(MatchMessageCodec, "Common.Network.MatchMessageCodec", rt::Object, INetworkMessageCodec)
public:
    // std::invalid_argument for an object that is no network signal.
    std::vector<std::uint8_t> Encode(const core::ObjectPtr& signal) override;
    void EncodeInto(const core::ObjectPtr& signal, std::vector<std::uint8_t>& out) override;
    core::ObjectPtr Decode(std::span<const std::uint8_t> bytes) override;
};

}  // namespace fox::matchnet
