/*
 * Numbers the kinds of damage and gives EnumNames the text of each one.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// What a hit damages.
enum class DamageType : int32_t {
    None = 0,
    Armor = 1,
    Hp = 2,
};

template <>
struct EnumNames<DamageType> {
    // The size 3 is spelled out, so a new value needs it raised.
    static constexpr std::array<std::pair<std::string_view, DamageType>, 3> Values{
        {{"None", DamageType::None}, {"Armor", DamageType::Armor}, {"Hp", DamageType::Hp}}};
};

}  // namespace fox::shared
