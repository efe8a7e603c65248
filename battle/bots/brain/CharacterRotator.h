#pragma once

#include <array>
#include <cstddef>

#include "battle/bots/brain/BotControlDataGroup.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace fox::battle::ai {

// The look step every aiming behaviour shares: writes the look inputs towards a direction, but only
// after a delay picked at random among _Delays has passed since the last refresh, so bots react in
// irregular steps.
class CharacterRotator {
public:
    virtual ~CharacterRotator() = default;

    void RotateToPoint(const engine::Transform& view, engine::Vector3 direction, BotControlDataGroup& data,
                       float speedMod);

    float _LastCalledTime = 0;
    float _LastWorkedTime = 0;
    std::array<float, 3> _Delays{0.0f, 0.03f, 0.1f};
    std::size_t _Index = 0;
};

}  // namespace fox::battle::ai
