#pragma once

#include <cstdint>

namespace fox::match {

struct TeamConstants {
    // The team index of no team.
    static constexpr std::uint8_t NeutralTeam = 255;
};

}  // namespace fox::match
