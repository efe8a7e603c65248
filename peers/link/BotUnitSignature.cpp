/*
 * Binds a bot's unit to its match by writing a signature into the unit id and checking it there.
 * SignedUnitId and Verify both build their message through SignedBytes, so a change to its layout
 * makes every id signed earlier fail the check. The signature itself is hexadecimal text after the
 * last separator.
 */
#include "peers/link/BotUnitSignature.h"

namespace fox::peers::link {

namespace {

// Capitals give -1 as any other character does, so a signature has one accepted spelling, the one
// SignedUnitId writes.
int LowerHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void Append(rt::Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

}  // namespace

rt::Bytes BotUnitSignature::SignedBytes(std::string_view matchId, std::string_view clientId,
                                        std::uint8_t team, std::span<const std::uint8_t> inventory) {
    // A tag, both texts up to their terminators, the team, then the bytes: no two inputs meet.
    rt::Bytes out;
    Append(out, "foxglove bot unit");
    Append(out, matchId);
    Append(out, clientId);
    out.push_back(team);
    out.insert(out.end(), inventory.begin(), inventory.end());
    return out;
}

std::string BotUnitSignature::SignedUnitId(const PeerSigningKey& key, std::string_view plainUnitId,
                                           std::string_view matchId, std::string_view clientId,
                                           std::uint8_t team, std::span<const std::uint8_t> inventory) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(plainUnitId);
    out += kSeparator;
    for (std::uint8_t b : key.Sign(SignedBytes(matchId, clientId, team, inventory))) {
        // High half first: the byte 0x3f becomes "3f", which Verify turns back into 3 * 16 + 15 =
        // 63.
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

bool BotUnitSignature::Verify(const PeerVerifyKey& key, std::string_view unitId, std::string_view matchId,
                              std::string_view clientId, std::uint8_t team,
                              std::span<const std::uint8_t> inventory) {
    // Searching from the end lets the plain id hold separators of its own, since no hexadecimal
    // digit is one.
    const auto at = unitId.rfind(kSeparator);
    if (at == std::string_view::npos) return false;
    const std::string_view hex = unitId.substr(at + 1);
    // The exact length checked here keeps the indexes 2 * i and 2 * i + 1 below inside the text.
    if (hex.size() != PeerSigningKey::kSignatureBytes * 2) return false;
    rt::Bytes signature(PeerSigningKey::kSignatureBytes);
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const int high = LowerHexDigit(hex[2 * i]), low = LowerHexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        signature[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return key.Verify(SignedBytes(matchId, clientId, team, inventory), signature);
}

}  // namespace fox::peers::link
