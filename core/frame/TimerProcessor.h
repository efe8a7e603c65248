#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/frame/TimerCancellationToken.h"

namespace fox::core {

// One named one-shot timer of the timer service: elapsed time grows by each frame's game time and
// the timer is finished once it reaches Duration (or its token asks for a cancel).
class TimerProcessor final : public rt::Object {
    FOX_CLASS(TimerProcessor, "Common.Features.Timers.TimerProcessor", rt::Object)
public:
    using EndCallback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

    TimerProcessor(std::string id, float duration, EndCallback onEnd = {}, ProgressCallback onProgress = {},
                   std::shared_ptr<TimerCancellationToken> token = {})
        : CancellationToken(std::move(token)),
          id_(std::move(id)),
          duration_(duration),
          on_end_(std::move(onEnd)),
          on_progress_(std::move(onProgress)) {}

    std::shared_ptr<TimerCancellationToken> CancellationToken;

    const std::string& Id() const { return id_; }
    float Duration() const { return duration_; }
    float CurrentTime() const { return current_time_; }
    bool IsFinished() const { return duration_ <= current_time_; }

    // Elapsed time += t, then the progress callback gets the new elapsed time.
    void Update(float t) {
        current_time_ += t;
        if (on_progress_) on_progress_(current_time_);
    }
    // Jumps to the end: the progress callback gets exactly Duration, then the end callback runs.
    void Finish() {
        current_time_ = duration_;
        Update(0.0f);
        if (on_end_) on_end_();
    }

private:
    std::string id_;
    float duration_;
    float current_time_ = 0.0f;
    EndCallback on_end_;
    ProgressCallback on_progress_;
};

}  // namespace fox::core
