#pragma once

#include <memory>

#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {
struct LoadingScreenHideSignal;
}

namespace fox::services::analytics {

// "TimeToLoadMenu" at the loading screen's first hiding of the run, with the real seconds since the
// application started; later hidings send nothing.
class LoadTimeEvent final : public rt::Object {
    FOX_CLASS(LoadTimeEvent, "FG.Analytics.LoadTimeEvent", rt::Object)
public:
    explicit LoadTimeEvent(std::shared_ptr<core::SignalBus> signalBus);

private:
    void OnHide(const core::LoadingScreenHideSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
