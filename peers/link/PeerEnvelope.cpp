/*
 * Wraps a request body with its route and expiry under one signature, and unwraps it at the
 * receiver. Seal and Open sign and check the same SignedBytes layout, so both peers must agree on
 * it. Open hands out the body only after the signature, route and expiry have all passed;
 * otherwise it returns nothing and puts the cause in reason.
 */
#include "peers/link/PeerEnvelope.h"

#include <exception>
#include <utility>

#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/RecordCodec.h"

namespace fox::peers::link {

rt::Bytes PeerEnvelope::SignedBytes(std::string_view route, std::int64_t expiresTicks,
                                    std::span<const std::uint8_t> body) {
    // A tag, the route up to its terminator, the expiry in 8 little-endian bytes, then the body:
    // no two different triples give the same bytes.
    static constexpr std::string_view kTag = "foxglove peer route\n";
    rt::Bytes out(kTag.begin(), kTag.end());
    out.insert(out.end(), route.begin(), route.end());
    out.push_back(0);
    // Shifting the unsigned value fixes the byte order on any machine: 0x0102 is written as 02 01
    // and six zeros.
    const auto expires = static_cast<std::uint64_t>(expiresTicks);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(expires >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

rt::Bytes PeerEnvelope::Seal(const PeerSigningKey& key, std::string route, std::int64_t expiresTicks,
                             rt::Bytes body) {
    PeerEnvelope envelope;
    // Signing comes before the moves below, which empty route and body.
    envelope.Signature = key.Sign(SignedBytes(route, expiresTicks, body));
    envelope.Route = std::move(route);
    envelope.ExpiresTicks = expiresTicks;
    envelope.Body = std::move(body);
    return platform::MessagePackSerializer::Serialize(envelope);
}

std::optional<rt::Bytes> PeerEnvelope::Open(const PeerVerifyKey& key, std::span<const std::uint8_t> bytes,
                                            std::string_view route, std::int64_t nowTicks,
                                            std::int64_t maxLifetimeTicks, std::string& reason) {
    PeerEnvelope envelope;
    try {
        envelope = platform::MessagePackSerializer::Deserialize<PeerEnvelope>(bytes);
    } catch (const std::exception& e) {
        reason = std::string("an unreadable request (") + e.what() + ")";
        return std::nullopt;
    }
    // The check covers the route and expiry the envelope itself carries, so the comparisons after
    // it work on signed values.
    if (!key.Verify(SignedBytes(envelope.Route, envelope.ExpiresTicks, envelope.Body), envelope.Signature)) {
        reason = "a request not signed with the match host's key";
        return std::nullopt;
    }
    if (envelope.Route != route) {
        reason = "a request for route " + envelope.Route;
        return std::nullopt;
    }
    // An envelope expiring exactly now still passes.
    if (envelope.ExpiresTicks < nowTicks) {
        reason = "an expired request";
        return std::nullopt;
    }
    // Caps how far ahead a sender may date its request: with now at 1000 and a maximum of 600, an
    // expiry of 1600 passes and 1601 is refused.
    if (envelope.ExpiresTicks - nowTicks > maxLifetimeTicks) {
        reason = "a request valid for too long";
        return std::nullopt;
    }
    // Body is a member, so without the move it would be copied into the result.
    return std::move(envelope.Body);
}

}  // namespace fox::peers::link

FOX_RECORD_CODEC(fox::peers::link::PeerEnvelope)
