#pragma once

#include "engine/math/Random.h"

namespace fox::core {

// A value held for a random time: FactorA + FactorB * a random number in [RandomLeft, RandomRight].
template <class T>
class ContinueValue {
public:
    float FactorA = 0;
    float FactorB = 0;
    float RandomLeft = 0;
    float RandomRight = 0;
    float TempTime = 0;
    T Value{};

    void Reset() { TempTime = FactorA + FactorB * engine::Random::Range(RandomLeft, RandomRight); }
};

using ContinueValueFloat = ContinueValue<float>;

}  // namespace fox::core
