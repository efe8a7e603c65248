/*
 * Defines the tutorial kinds and the table that ties their values to names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// Where a tutorial runs (not read by the rules).
enum class TutorialType : int32_t {
    // Page text stores enum values as numbers, so renumbering changes the hash of pages that use
    // them.
    None = 0,
    Menu = 1,
    Gameplay = 2,
    Common = 3,
};

template <>
struct EnumNames<TutorialType> {
    static constexpr std::array<std::pair<std::string_view, TutorialType>, 4> Values{
        {{"None", TutorialType::None},
         {"Menu", TutorialType::Menu},
         {"Gameplay", TutorialType::Gameplay},
         {"Common", TutorialType::Common}}};
};

}  // namespace fox::shared
