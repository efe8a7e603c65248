#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "peers/link/PeerSigningKey.h"
#include "runtime/Nullable.h"

namespace fox::peers::link {

// The matchmaker's word on the unit of a bot it put in a match: its Ed25519 signature over the match's
// id, the bot's client id and team and the unit's inventory bytes, which the master phone passes on
// unchanged in the match data. It travels at the end of the unit's id ("<unit id>~<128 hexadecimal
// digits>"), so that the match data keeps its form; the match host plays a bot with the items the
// signature covers, and with none it cannot check.
struct BotUnitSignature {
    static constexpr char kSeparator = '~';

    // What the signature covers.
    static rt::Bytes SignedBytes(std::string_view matchId, std::string_view clientId, std::uint8_t team,
                                 std::span<const std::uint8_t> inventory);
    // The unit id `plainUnitId` with the signature appended.
    static std::string SignedUnitId(const PeerSigningKey& key, std::string_view plainUnitId,
                                    std::string_view matchId, std::string_view clientId, std::uint8_t team,
                                    std::span<const std::uint8_t> inventory);
    // Whether `unitId` ends with this key's signature of the rest; never throws.
    static bool Verify(const PeerVerifyKey& key, std::string_view unitId, std::string_view matchId,
                       std::string_view clientId, std::uint8_t team, std::span<const std::uint8_t> inventory);
};

}  // namespace fox::peers::link
