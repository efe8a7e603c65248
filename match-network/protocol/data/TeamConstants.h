#pragma once

#include <cstdint>

namespace fox::matchnet::match {

struct TeamConstants {
    // The team index of no team.
    static constexpr std::uint8_t NeutralTeam = 255;
};

}  // namespace fox::matchnet::match
