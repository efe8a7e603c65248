#pragma once

#include <cstdint>
#include <random>

#include "runtime/Object.h"

namespace fox::battle::weapons {

// The one source of the shots' random samples: uniform values in [0, 1). The battle shares one;
// tests seed it, or script it by overriding Next.
class ShotRandom : public rt::Object {
    FOX_CLASS(ShotRandom, "GamePlay.Shooting.ShotRandom", rt::Object)
public:
    ShotRandom() : _Engine(std::random_device{}()) {}
    explicit ShotRandom(std::uint32_t seed) : _Engine(seed) {}

    virtual float Next() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(_Engine); }

private:
    std::mt19937 _Engine;
};

}  // namespace fox::battle::weapons
