/*
 * Counts down to the next midnight of the shared clock and starts over when it gets there.
 * StartTimer makes a ShopTimer whose second ticks become EndDaySecondTimerSignal; its end calls
 * OnEndDay, which fires EndDaySignal and starts the next day's countdown.
 */
#include "menu/services/EndDayTimerService.h"

#include "menu/services/EndDaySecondTimerSignal.h"
#include "menu/services/EndDaySignal.h"
#include "runtime/DateTime.h"
#include "runtime/TimeSpan.h"

namespace fox::menu {

EndDayTimerService::~EndDayTimerService() {
    StopTimer();
}

std::int64_t EndDayTimerService::TotalSeconds(const rt::DateTime& time) {
    // Half a second past midnight on 1970-01-02 gives 86400.
    return (time.Ticks() - rt::DateTime::UnixEpochTicks) / rt::TimeSpan::TicksPerSecond;
}

void EndDayTimerService::Load() {
    StartTimer();
}

void EndDayTimerService::Unload() {
    StopTimer();
}

void EndDayTimerService::StartTimer() {
    if (!_SharedTimeContextService) return;
    const rt::DateTime now = _SharedTimeContextService->UtcNow();
    const rt::DateTime end = now.Date().AddDays(1);
    // Cutting the current time to whole seconds rounds the wait up: at 23:59:58.7 it is 2 seconds,
    // not 1.3.
    const std::int64_t seconds = TotalSeconds(end) - TotalSeconds(_SharedTimeContextService->UtcNow());
    auto timer = std::make_shared<ShopTimer>(_FrameEventProvider.get(), static_cast<double>(seconds),
                                             [this] { OnEndDay(); });
    timer->OnSecondTick.Add([this](const rt::TimeSpan& left, ShopTimer&) {
        if (_SignalBus) _SignalBus->FireSignal(EndDaySecondTimerSignal{left});
    });
    timer->Run();
    _EndDayTimer = std::move(timer);
}

void EndDayTimerService::OnEndDay() {
    if (_SignalBus) _SignalBus->FireSignal(EndDaySignal{});
    StartTimer();
}

void EndDayTimerService::StopTimer() {
    // Unload and the destructor both come here; the reset below makes a second call return at
    // once.
    if (!_EndDayTimer) return;
    _EndDayTimer->Stop();
    _EndDayTimer->Dispose();
    _EndDayTimer.reset();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::EndDayTimerService)
