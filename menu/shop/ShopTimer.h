#pragma once

#include <functional>
#include <memory>

#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "runtime/TimeSpan.h"

namespace fox::menu {

// The menu's countdown on the engine's unscaled time, counting from its construction: once running
// it reports the time left every frame and at every change of the whole second, and when the time
// is up it disposes itself and runs its end action once. Made with std::make_shared: a frame keeps
// the timer alive while it runs, so an end action may drop the last other reference.
class ShopTimer : public std::enable_shared_from_this<ShopTimer> {
public:
    using TickEvent = rt::Event<const rt::TimeSpan&, ShopTimer&>;

    ShopTimer(core::UnityEventProvider* provider, double timeToGo, std::function<void()> callback);
    ShopTimer(const ShopTimer&) = delete;
    ShopTimer& operator=(const ShopTimer&) = delete;

    TickEvent OnSecondTick;
    TickEvent OnTick;

    void Run();
    // Pauses the reports; the end action will not run while stopped.
    void Stop() { _IsRunning = false; }
    // Ends the countdown now: a zero second tick at once, the end at the next frame.
    void ForceStop();
    void Dispose();
    void AddCallback(std::function<void()> callback);

    bool IsRunning() const { return _IsRunning; }
    // The time left in seconds, never below 0.
    double RemainingSeconds() const;

private:
    void Step();
    static double Now();

    engine::Ref<core::UnityEventProvider> _Provider;
    std::function<void()> _Callback;
    double _LastResult = 0;
    bool _IsRunning = false;
    double _StartTime = 0;
    double _EndTime = 0;
    engine::Ref<core::UnityEventProvider> subscribedTo_;
    rt::ScopedSubscription _step;  // last: it ends before what Step uses
};

}  // namespace fox::menu
