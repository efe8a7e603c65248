#pragma once

#include "engine/math/Vector3.h"

namespace fox::core {

// A source of position and rotation noise over some input (time, a seed, a state).
template <class T>
class BasicNoise {
public:
    virtual ~BasicNoise() = default;
    virtual engine::Vector3 GetPositionNoise(T input) = 0;
    virtual engine::Vector3 GetRotationNoise(T input) = 0;
};

}  // namespace fox::core
