#pragma once

#include "runtime/IDisposable.h"

namespace fox::core {

// A cancel flag shared between a timer and its owner, reused for each new timer: RequestCancel
// sets it, Dispose clears it again.
class TimerCancellationToken final : public rt::Object, public rt::IDisposable {
    FOX_CLASS(TimerCancellationToken, "Common.Features.Timers.TimerCancellationToken", rt::Object,
              rt::IDisposable)
public:
    bool IsCancelRequested() const { return is_cancel_requested_; }
    void RequestCancel() { is_cancel_requested_ = true; }
    void Dispose() override { is_cancel_requested_ = false; }

private:
    bool is_cancel_requested_ = false;
};

}  // namespace fox::core
