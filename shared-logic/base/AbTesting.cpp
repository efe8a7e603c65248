/*
 * Splits players into two groups by the lowest bit of their id; the Guid overload delegates to the
 * byte one.
 */
#include "shared-logic/base/AbTesting.h"

#include <stdexcept>

namespace fox::shared {

bool AbTesting::IsInExperimentGroup(const rt::Guid& playerId) {
    return IsInExperimentGroup(playerId.ToByteArray());
}

bool AbTesting::IsInExperimentGroup(std::span<const std::uint8_t> playerId) {
    // Checked before the first byte is read, which an empty span lacks.
    if (playerId.size() != 16) throw std::invalid_argument("a player id is 16 bytes");
    return (playerId[0] & 1) == 0;
}

}  // namespace fox::shared
