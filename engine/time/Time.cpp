/*
 * Answers static calls by forwarding them to whichever engine is current at that moment. Frame
 * readings come from its TimeState, while real time and the date are read from the engine live and
 * can change within a frame. With no current engine, readings fall back to fixed defaults and the
 * setters do nothing.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"
#include "runtime/DateTime.h"

namespace fox::engine {

namespace {
// With no engine, a default TimeState answers: times read 0, the scale 1 and the fixed step 0.02.
// It is static so that the returned reference stays valid.
const TimeState& State() {
    static const TimeState none;
    Engine* e = Engine::Current();
    return e ? e->time() : none;
}
}  // namespace

float Time::time() {
    // Narrowing costs precision in long runs: from 262,144 s (about three days) neighbouring
    // floats are 1/32 s apart, longer than a 60 fps frame. timeAsDouble avoids this.
    return static_cast<float>(State().time());
}
double Time::timeAsDouble() {
    return State().time();
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime());
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime();
}
float Time::deltaTime() {
    return static_cast<float>(State().deltaTime());
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(State().unscaledDeltaTime());
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime());
}
double Time::fixedTimeAsDouble() {
    return State().fixedTime();
}
float Time::fixedUnscaledTime() {
    return static_cast<float>(State().fixedUnscaledTime());
}
float Time::fixedUnscaledDeltaTime() {
    return static_cast<float>(State().fixedUnscaledDeltaTime());
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime();
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime();
}
float Time::timeScale() {
    return State().timeScale();
}
int Time::frameCount() {
    return State().frameCount();
}
bool Time::inFixedTimeStep() {
    return State().inFixedTimeStep();
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(State().timeSinceLevelLoad());
}

void Time::set_fixedDeltaTime(float step) {
    Engine* e = Engine::Current();
    // A refused step leaves the old one in force; an accepted step above the maximum delta raises
    // that maximum to match.
    if (e && !e->time().set_fixedDeltaTime(step)) {
        e->console().Log(LogType::Error, "Time.fixedDeltaTime is out of range. It must be at least 0.0001.");
    }
}

void Time::set_maximumDeltaTime(float max) {
    // Nothing is logged here: TimeState ignores a non-finite maximum and raises one below the
    // fixed step to that step.
    if (Engine* e = Engine::Current()) e->time().set_maximumDeltaTime(max);
}

void Time::set_timeScale(float scale) {
    Engine* e = Engine::Current();
    if (e && !e->time().set_timeScale(scale)) {
        e->console().Log(LogType::Error, "Time.timeScale is out of range. Needs to be between 0 and 100.");
    }
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::realtimeSinceStartupAsDouble() {
    Engine* e = Engine::Current();
    return e ? e->realtimeSinceStartup() : 0.0;
}

std::int64_t Time::UtcNowTicks() {
    Engine* e = Engine::Current();
    // The epoch as fallback makes UtcNowUnixMilliseconds answer 0 when no engine is current.
    return e ? e->clock().UtcNowTicks() : rt::DateTime::UnixEpochTicks;
}

std::int64_t Time::UtcNowUnixMilliseconds() {
    return (UtcNowTicks() - rt::DateTime::UnixEpochTicks) / rt::TimeSpan::TicksPerMillisecond;
}

}  // namespace fox::engine
