#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// How a challenge collects the amounts of its events: added up, or the best single one.
enum class CollectType : int32_t {
    Sum = 0,
    Max = 1,
};

template <>
struct EnumNames<CollectType> {
    static constexpr std::array<std::pair<std::string_view, CollectType>, 2> Values{
        {{"Sum", CollectType::Sum}, {"Max", CollectType::Max}}};
};

}  // namespace fox::shared
