#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "peers/link/PeerSigningKey.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::peers::link {

// One request of the match host to the back-end over the peers' route: the route it is meant for, the
// moment (UTC ticks) after which it counts for nothing, the request itself (a record's MessagePack
// bytes) and the Ed25519 signature of the host's key over the three. The route and the expiry are
// signed so that a request cannot be replayed to another route or long after it was made.
struct PeerEnvelope {
    FOX_STRUCT(PeerEnvelope, "Foxglove.Peers.PeerEnvelope")

    std::string Route;
    std::int64_t ExpiresTicks = 0;
    rt::Bytes Body;
    rt::Bytes Signature;

    // What the signature covers.
    static rt::Bytes SignedBytes(std::string_view route, std::int64_t expiresTicks,
                                 std::span<const std::uint8_t> body);
    // The envelope's MessagePack bytes, signed with `key`.
    static rt::Bytes Seal(const PeerSigningKey& key, std::string route, std::int64_t expiresTicks,
                          rt::Bytes body);
    // The body of an envelope for `route`, signed with the private half of `key`, not expired at `now`
    // and expiring within `maxLifetimeTicks` of it; nothing, with the reason, otherwise. Never throws.
    static std::optional<rt::Bytes> Open(const PeerVerifyKey& key, std::span<const std::uint8_t> bytes,
                                         std::string_view route, std::int64_t nowTicks,
                                         std::int64_t maxLifetimeTicks, std::string& reason);

    FOX_RECORD(PeerEnvelope, FOX_KEY(0, Route), FOX_KEY(1, ExpiresTicks), FOX_KEY(2, Body),
               FOX_KEY(3, Signature))
};

}  // namespace fox::peers::link
