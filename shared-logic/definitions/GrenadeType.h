#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// Kinds of grenade: a blast, or an area that deals damage over time.
enum class GrenadeType : int32_t {
    Frag = 0,
    Periodic = 1,
};

template <>
struct EnumNames<GrenadeType> {
    static constexpr std::array<std::pair<std::string_view, GrenadeType>, 2> Values{
        {{"Frag", GrenadeType::Frag}, {"Periodic", GrenadeType::Periodic}}};
};

}  // namespace fox::shared
