#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/frame/ICoroutineExecutor.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/Object.h"

namespace fox::ui {

// A small countdown (or count-up) engine that reports whole seconds to a callback, one value a frame.
class TimerController final : public rt::Object {
    FOX_CLASS(TimerController, "GamePlay.TimeUi.TimerController", rt::Object)
public:
    TimerController(std::shared_ptr<core::ICoroutineExecutor> routineExecutor,
                    std::function<void(std::int32_t)> onTextSet);
    ~TimerController() override;

    // Counts down on the unscaled clock; the first frame always reports, so a zero or negative
    // duration still shows one value.
    void StartDescendingTimer(float seconds, std::function<void()> callback = {});
    // Counts up in scaled time from 0.
    void StartAscendingTimer();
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
