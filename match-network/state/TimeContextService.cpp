/*
 * Keeps the match's start and end in server-clock milliseconds, fed by two kinds of signal. Load
 * has to run first, as it makes the subscriptions. A mode snapshot supplies the start, which is
 * announced with a StartTimeDefinedSignal and used to derive the end; a GameStartedSignal moves
 * the end alone.
 */
#include "match-network/state/TimeContextService.h"

#include "match-network/state/ModeSnapshotSubscriptions.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "runtime/Format.h"

namespace fox::matchnet {

using namespace shared::protocol;
using namespace matchnet::protocol;

void TimeContextService::Load() {
    _SignalBus->Subscribe<GameStartedSignal>(
        [this](const std::shared_ptr<GameStartedSignal>& s) { OnGameStarted(s); }, this);
    SubscribeToModeSnapshots(*_SignalBus, this, [this](const auto& s) { OnSnapshot(s); });
}

// The server clock wraps in 32 bits, and so do its sums.
std::int32_t TimeContextService::EndFrom(std::int32_t start) const {
    // Unsigned arithmetic wraps where signed overflow would be undefined: a start of 2147483000
    // with 420 seconds gives -2147064296.
    const std::uint32_t length = static_cast<std::uint32_t>(_TimeConfig->GameDurationInSeconds) * 1000u;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(start) + length);
}

template <class T>
void TimeContextService::OnSnapshot(const std::shared_ptr<SnapshotUpdatedSignal<T>>& signal) {
    if (!signal || !signal->RestoredDiffSnapshot) return;
    const auto& time = signal->RestoredDiffSnapshot->TimeSnapshot;
    // Once a start is held, later records are ignored, so the start signal fires at most once per
    // instance.
    if (!time || gameStartTimestamp_) return;
    gameStartTimestamp_ = time->GameStartTimestamp;
    if (!gameStartTimestamp_) {
        gameEndTimestamp_.reset();
        return;
    }
    _SignalBus->FireSignal(std::make_shared<StartTimeDefinedSignal>(*gameStartTimestamp_));
    gameEndTimestamp_ = EndFrom(*gameStartTimestamp_);
}

void TimeContextService::OnGameStarted(const std::shared_ptr<GameStartedSignal>& signal) {
    if (!signal || !signal->GameStartTime) return;
    gameEndTimestamp_ = EndFrom(*signal->GameStartTime);
    _Logger->Log(rt::Format("Game started at: StartTime <b>{0}</b>. EndTime: <b>{1}</b>",
                            *signal->GameStartTime, *gameEndTimestamp_));
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::TimeContextService)
