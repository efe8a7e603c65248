#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"

namespace fox::ui::canvasmanager {

// A label that counts down whole seconds of unscaled time to a callback, or counts up the whole
// seconds of scaled time since its start. One timer runs at a time.
class TimerController : public engine::MonoBehaviour {
    FOX_CLASS(TimerController, "QM.UI.TimerController", engine::MonoBehaviour)
public:
    engine::Ref<engine::Text> _Text;
    std::string _Zero = "0";
    std::int32_t ElapsedFlooredTime = 0;

    // The count-down's text of ElapsedFlooredTime.
    virtual std::string CurrentFormattedTime() const { return std::to_string(ElapsedFlooredTime); }

    // Each replaces a running timer; on an inactive object they only warn.
    void StartDescendingTimer(float seconds, std::function<void()> callback = {});
    void StartAscendingTimer();
    void StopTimer();
    bool Running() const { return _TimerRoutine.running(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }

private:
    void StartRoutineSafe(engine::Coroutine routine);
    engine::Coroutine TimeDescendingEnumerator(float seconds, std::function<void()> callback);
    engine::Coroutine TimerAscendingEnumerator();

    engine::CoroutineHandle _TimerRoutine;
};

// The count-down as minutes and seconds ("mm:ss"; whole hours are dropped).
class TimeTimerController final : public TimerController {
    FOX_CLASS(TimeTimerController, "QM.UI.TimeTimerController", TimerController)
public:
    std::string CurrentFormattedTime() const override;
};

}  // namespace fox::ui::canvasmanager
