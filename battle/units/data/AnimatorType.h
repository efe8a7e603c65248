#pragma once

#include <array>
#include <cstdint>

#include "core/helpers/EnumUtils.h"

namespace fox::battle {

// Which of a unit's animators: the body seen by others, the first-person camera, the hands.
enum class AnimatorType : std::int32_t {
    FirstPerson = 0,
    ThirdPerson = 1,
    Camera = 2,
};

}  // namespace fox::battle

template <>
struct fox::core::EnumValues<fox::battle::AnimatorType> {
    using E = fox::battle::AnimatorType;
    static constexpr std::array Values{E::FirstPerson, E::ThirdPerson, E::Camera};
};
