/*
 * Adapts the match protocol's static codec to the link's codec interface, converting between plain
 * objects and network signals.
 */
#include "match-network/connection/MatchMessageCodec.h"

#include <stdexcept>

#include "match-network/protocol/signals/NetworkMessageCodec.h"

namespace fox::matchnet {

std::vector<std::uint8_t> MatchMessageCodec::Encode(const core::ObjectPtr& signal) {
    std::vector<std::uint8_t> out;
    EncodeInto(signal, out);
    return out;
}

void MatchMessageCodec::EncodeInto(const core::ObjectPtr& signal, std::vector<std::uint8_t>& out) {
    auto network = std::dynamic_pointer_cast<matchnet::protocol::INetworkSignal>(signal);
    // Null and an object of another type both fail the cast, and nothing is written to the buffer
    // in either case.
    if (!network)
        throw std::invalid_argument("Not a network signal: " +
                                    (signal ? signal->GetType().FullName() : std::string("null")));
    matchnet::protocol::NetworkMessageCodec::EncodeInto(network, out);
}

core::ObjectPtr MatchMessageCodec::Decode(std::span<const std::uint8_t> bytes) {
    // Casts back to the runtime's base object; null stays null.
    return std::dynamic_pointer_cast<rt::Object>(matchnet::protocol::NetworkMessageCodec::Decode(bytes));
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::MatchMessageCodec)
