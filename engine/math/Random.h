#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

// The engine's shared random stream (xorshift128). It starts from a fixed seed so that a run is
// reproducible unless the host seeds it (InitState); save and restore the stream with state().
// Main thread only; code that needs its own stream uses a Random::Generator.
class Random {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    class Generator {
    public:
        explicit Generator(int seed = kDefaultSeed) { InitState(seed); }
        void InitState(int seed);
        State state() const { return state_; }
        void SetState(const State& s) { state_ = s; }

        std::uint32_t NextUInt();
        // [0, 1], both ends included.
        float value();
        // [min, max], both ends included.
        float Range(float minInclusive, float maxInclusive);
        // [min, max) for min < max; (max, min] for min > max; min when equal.
        int Range(int minInclusive, int maxExclusive);
        Vector2 insideUnitCircle();
        Vector3 insideUnitSphere();
        Vector3 onUnitSphere();
        Quaternion rotationUniform();
        Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax);

    private:
        State state_;
    };

    static constexpr int kDefaultSeed = 0x5EED;

    static void InitState(int seed) { Shared().InitState(seed); }
    static State state() { return Shared().state(); }
    static void SetState(const State& s) { Shared().SetState(s); }

    static float value() { return Shared().value(); }
    static float Range(float minInclusive, float maxInclusive) {
        return Shared().Range(minInclusive, maxInclusive);
    }
    static int Range(int minInclusive, int maxExclusive) {
        return Shared().Range(minInclusive, maxExclusive);
    }
    static Vector2 insideUnitCircle() { return Shared().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Shared().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Shared().onUnitSphere(); }
    static Quaternion rotation() { return Shared().rotationUniform(); }
    static Quaternion rotationUniform() { return Shared().rotationUniform(); }
    static Color ColorHSV() { return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f); }
    static Color ColorHSV(float hueMin, float hueMax) {
        return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f,
                          float alphaMax = 1.0f) {
        return Shared().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin,
                                 alphaMax);
    }

private:
    static Generator& Shared();
};

}  // namespace fox::engine
