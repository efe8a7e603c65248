/*
 * Converts identifiers to a 22-character Base64 text and back. Decoding restores the padding that
 * encoding dropped, so a round trip gives the same identifier.
 */
#include "core/extensions/GuidExtensions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/FormatException.h"
#include "runtime/Hashes.h"

namespace fox::core {

std::string GuidExtensions::ToShortGuid(std::string_view text) {
    std::optional<rt::Guid> guid = rt::Guid::TryParse(text);
    return guid ? ToShortGuid(*guid) : std::string(text);
}

std::string GuidExtensions::ToShortGuid(const rt::Guid& guid) {
    const std::array<std::uint8_t, 16> bytes = guid.ToByteArray();
    std::string encoded = rt::Base64Encode(std::span<const std::uint8_t>(bytes));
    // Five groups of 3 bytes give 20 characters and the sixteenth byte gives a padded group of 4,
    // so 24 in all and 22 without the padding.
    encoded.resize(22);  // drops the "==" that 16 bytes always end in
    return encoded;
}

rt::Guid GuidExtensions::FromShortGuid(std::string_view shortText) {
    std::optional<std::vector<std::uint8_t>> bytes = rt::Base64Decode(std::string(shortText) + "==");
    // The size must be checked before the fixed 16-byte span below is made, since that span does
    // not test it by itself.
    if (!bytes || bytes->size() != 16) {
        throw rt::FormatException("Short identifier \"" + std::string(shortText) +
                                  "\" is not 16 bytes of Base64");
    }
    return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(bytes->data(), 16));
}

std::string GuidExtensions::FromShortGuidToString(std::string_view shortText) {
    return FromShortGuid(shortText).ToString();
}

}  // namespace fox::core
