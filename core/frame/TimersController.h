#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/frame/TimerProcessor.h"
#include "runtime/Dictionary.h"

namespace fox::core {

class ILogger;

// The timers of the timer service by identifier. Each frame pass advances every timer by the frame's
// game time, then removes and finishes, in order, the ones that are done or cancelled.
class TimersController {
public:
    explicit TimersController(std::shared_ptr<ILogger> logger = {}) : logger_(std::move(logger)) {}

    // Stores the timer under its Id; a timer already there is dropped without a call.
    void SetTimer(std::shared_ptr<TimerProcessor> timer);
    // Removes the timers of the identifiers that are present, without calling them.
    void Kill(const std::vector<std::string>& ids);
    void Update();
    // A new list of the current timers.
    std::vector<std::shared_ptr<TimerProcessor>> Timers() const;

private:
    void RebuildSnapshot();

    rt::Dictionary<std::string, std::shared_ptr<TimerProcessor>> timers_;
    // What a frame pass walks; replaced (never changed in place) when timers are set or killed, so a
    // pass that a callback disturbs goes on over the new one.
    std::shared_ptr<const std::vector<std::shared_ptr<TimerProcessor>>> snapshot_;
    std::vector<std::shared_ptr<TimerProcessor>> finished_;
    std::shared_ptr<ILogger> logger_;
};

}  // namespace fox::core
