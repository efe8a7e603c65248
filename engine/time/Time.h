#pragma once

#include <cstdint>

namespace fox::engine {

// The frame clock as game code reads it, from the current engine. Inside FixedUpdate, `time` and
// `deltaTime` answer the fixed step's values. Game code never reads the system clock itself.
class Time {
public:
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static double fixedTimeAsDouble();
    static float fixedDeltaTime();
    static float fixedUnscaledTime();
    static float fixedUnscaledDeltaTime();
    static void set_fixedDeltaTime(float step);
    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float max);
    static float timeScale();
    // Values outside [0, 100] are refused with a console error.
    static void set_timeScale(float scale);
    static int frameCount();
    static bool inFixedTimeStep();
    static float timeSinceLevelLoad();
    // Real time since the engine started, read live from the clock.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Wall-clock UTC now from the same clock: 100 ns ticks since 0001-01-01, and Unix milliseconds.
    static std::int64_t UtcNowTicks();
    static std::int64_t UtcNowUnixMilliseconds();
};

}  // namespace fox::engine
