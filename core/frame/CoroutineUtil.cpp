/*
 * Wraps waits and delayed callbacks as coroutines; the two callback helpers do nothing without a
 * host.
 */
#include "core/frame/CoroutineUtil.h"

#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/time/Time.h"

namespace fox::core {

namespace {

// The callback is taken by value so that it lives in the coroutine frame while the routine is
// suspended.
engine::Coroutine EndOfFrameThen(std::function<void()> callback) {
    co_await engine::WaitForEndOfFrame();
    if (callback) callback();
}

engine::Coroutine DelayThen(float delay, std::function<void()> callback) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

}  // namespace

engine::Coroutine CoroutineUtil::WaitForRealSeconds(float time) {
    // Kept in double, because a float loses fractions of a second as the run gets longer.
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    while (engine::Time::realtimeSinceStartupAsDouble() < start + static_cast<double>(time)) co_await nullptr;
}

void CoroutineUtil::WaitForEndFrame(engine::MonoBehaviour* host, std::function<void()> callback) {
    if (host) host->StartCoroutine(EndOfFrameThen(std::move(callback)));
}

void CoroutineUtil::DelayMethod(engine::MonoBehaviour* host, float delay, std::function<void()> callback) {
    if (host) host->StartCoroutine(DelayThen(delay, std::move(callback)));
}

}  // namespace fox::core
