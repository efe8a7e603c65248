#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "runtime/Guid.h"

namespace fox::shared {

// The A/B test group of a player: the experiment group when the first byte of the player id's 16-byte
// form (the lowest byte of its first group, the last two digits of the text's first group) is even,
// the control group when it is odd. Every device and the back-end give the same answer.
class AbTesting {
public:
    static bool IsInExperimentGroup(const rt::Guid& playerId);
    // The id's 16 bytes (first three groups little-endian); another length is std::invalid_argument.
    static bool IsInExperimentGroup(std::span<const std::uint8_t> playerId);
};

}  // namespace fox::shared
