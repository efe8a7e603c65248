/*
 * Numbers the slot kinds and pairs each with its name for lookup through EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// The kind of shop slot an item occupies.
enum class SlotType : int32_t {
    // Also what a default-constructed ShopItem starts with.
    Common = 0,
    Weapon = 1,
    Case = 2,
    Currency = 3,
    Equipment = 4,
    Consumable = 5,
};

template <>
struct EnumNames<SlotType> {
    // The size must grow with the enum: one pair too many for it does not compile.
    static constexpr std::array<std::pair<std::string_view, SlotType>, 6> Values{
        {{"Common", SlotType::Common},
         {"Weapon", SlotType::Weapon},
         {"Case", SlotType::Case},
         {"Currency", SlotType::Currency},
         {"Equipment", SlotType::Equipment},
         {"Consumable", SlotType::Consumable}}};
};

}  // namespace fox::shared
