#pragma once

#include <cstdint>
#include <string_view>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "match-network/items/UpgradeConstructData.h"
#include "match-network/protocol/items/WeaponConstructData.h"

namespace fox::rendering {

// The item hashes that name icon files and pre-rendered icons: fixed across runs and platforms, so
// computed here on the strings' UTF-16 code units, in wrapping 32-bit arithmetic.
struct ItemRenderHash {
    // Two interleaved accumulators over pairs of code units; a zero unit ends the walk.
    static std::int32_t H(std::string_view utf8);
    // h × 31 + unit over every code unit.
    static std::int32_t J(std::string_view utf8);

    static std::int32_t Of(const battle::BodyPartConstructionData& data);
    static std::int32_t Of(const matchnet::UpgradeConstructData& data);
    static std::int32_t Of(const matchnet::protocol::WeaponConstructData& data);
};

}  // namespace fox::rendering
