/*
 * Measures a countdown against an end time fixed at construction, so time spent before Run or
 * while stopped still counts. Run subscribes Step to the provider's frame update; Step reads the
 * clock, reports the time left and, at zero, ends the timer.
 */
#include "menu/shop/ShopTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/Time.h"

namespace fox::menu {

ShopTimer::ShopTimer(core::UnityEventProvider* provider, double timeToGo, std::function<void()> callback)
    : _Provider(provider), _Callback(std::move(callback)) {
    _StartTime = Now();
    _EndTime = _StartTime + timeToGo;
}

double ShopTimer::Now() {
    return engine::Time::unscaledTimeAsDouble();
}

double ShopTimer::RemainingSeconds() const {
    return std::max(_EndTime - Now(), 0.0);
}

// Stop leaves the subscription in place, so a Run after it only sets the flag again.
void ShopTimer::Run() {
    if (!subscribedTo_) {
        if (core::UnityEventProvider* provider = _Provider.get()) {
            _step = provider->OnUpdate().Subscribe<&ShopTimer::Step>(this);
            subscribedTo_ = _Provider;
        }
    }
    _IsRunning = true;
}

void ShopTimer::Step() {
    if (!_IsRunning) return;
    const double remaining = RemainingSeconds();
    // A 3-second timer first stepped at 2.9 reports 2, then 1 and 0 as it crosses them; the last
    // step, at 0.0 after 0.9, reaches OnTick alone.
    const bool secondChanged = std::floor(_LastResult) != std::floor(remaining);
    // Most frames of a countdown have nothing to tell anyone: they cost a subtraction and a test.
    if (!secondChanged && remaining > 0 && OnTick.Empty()) return;
    // A listener or the end action may release the owner's reference to this timer.
    std::shared_ptr<ShopTimer> self = weak_from_this().lock();
    OnTick.Invoke(rt::TimeSpan::FromSeconds(remaining), *this);
    if (secondChanged) {
        OnSecondTick.Invoke(rt::TimeSpan::FromSeconds(std::floor(remaining)), *this);
        _LastResult = remaining;
    }
    if (remaining <= 0) {
        // Unsubscribing comes first, so the end action finds the timer already stopped.
        Dispose();
        if (_Callback) _Callback();
    }
}

void ShopTimer::ForceStop() {
    _EndTime = Now();
    OnSecondTick.Invoke(rt::TimeSpan::FromSeconds(RemainingSeconds()), *this);
}

void ShopTimer::Dispose() {
    _step.Reset();
    subscribedTo_ = {};
    _IsRunning = false;
}

void ShopTimer::AddCallback(std::function<void()> callback) {
    if (!callback) return;
    if (!_Callback) {
        _Callback = std::move(callback);
        return;
    }
    // Nesting keeps the order of adding: a, b and c become ((a, b), c).
    _Callback = [first = std::move(_Callback), second = std::move(callback)] {
        first();
        second();
    };
}

}  // namespace fox::menu
