#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/frame/ICoroutineExecutor.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"

namespace fox::ui {

// A small count engine over a routine runner: counts whole seconds down to a callback or up from 0,
// handing each value to its text action. Its routines end with it.
class TimerController {
public:
    TimerController(std::shared_ptr<core::ICoroutineExecutor> routineExecutor,
                    std::function<void(std::int32_t)> onTextSet);
    ~TimerController();
    TimerController(const TimerController&) = delete;
    TimerController& operator=(const TimerController&) = delete;

    // Unscaled seconds; the value shown is the remaining time rounded up.
    void StartDescendingTimer(float seconds, std::function<void()> callback = {});
    // 0 at once, then the floor of the scaled seconds summed over the frames since the start.
    void StartAscendingTimer();
    // Stops every routine this timer started.
    void StopTimer();

    std::int32_t CurrentFormattedTime() const { return ElapsedFlooredTime; }
    std::int32_t ElapsedFlooredTime = 0;

private:
    engine::Coroutine Descending(float seconds, std::function<void()> callback);
    engine::Coroutine Ascending();

    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::function<void(std::int32_t)> _OnTextSet;
    std::vector<engine::CoroutineHandle> _Routines;
};

}  // namespace fox::ui
