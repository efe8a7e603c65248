/*
 * Defines a small condition enum together with the table that ties its values to their names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// An extra condition for starting a tutorial.
enum class TutorialConditionType : int32_t {
    None = 0,
    InitialTutorial = 1,
};

template <>
struct EnumNames<TutorialConditionType> {
    // A new enumerator needs its own pair here and a larger array size.
    static constexpr std::array<std::pair<std::string_view, TutorialConditionType>, 2> Values{
        {{"None", TutorialConditionType::None}, {"InitialTutorial", TutorialConditionType::InitialTutorial}}};
};

}  // namespace fox::shared
