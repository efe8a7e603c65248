/*
 * Reduces the phase record of each mode snapshot to a few flags and fires a signal when the phase
 * moves on. Load must run first: it routes both snapshot types through OnSnapshot into Apply and
 * also listens for the two signals Apply fires. Those handlers, not Apply, set playersLoaded_ and
 * _GameStarted, so the same signal from another sender sets them too and keeps Apply from firing
 * its own.
 */
#include "match-network/state/GameContextServerStateService.h"

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/ModeSnapshotSubscriptions.h"
#include "runtime/Format.h"

namespace fox::matchnet {

using namespace shared::protocol;
using namespace matchnet::protocol;

void GameContextServerStateService::Load() {
    SubscribeToModeSnapshots(*_SignalBus, this, [this](const auto& s) { OnSnapshot(s); });
    _SignalBus->Subscribe<ClientsLoadedSignal>(
        [this](const std::shared_ptr<ClientsLoadedSignal>&) { playersLoaded_ = true; }, this);
    _SignalBus->Subscribe<GameStartedSignal>(
        [this](const std::shared_ptr<GameStartedSignal>&) { _GameStarted = true; }, this);
}

template <class T>
void GameContextServerStateService::OnSnapshot(const std::shared_ptr<SnapshotUpdatedSignal<T>>& signal) {
    if (!signal || !signal->Snapshot) return;
    // A snapshot without its phase record says nothing about the phase.
    if (!signal->Snapshot->GameStateSnapshot) return;
    Apply(*signal->Snapshot->GameStateSnapshot, signal->Snapshot->TimeSnapshot.get());
}

void GameContextServerStateService::Apply(const GameStateSnapshot& state, const TimeSnapshot* time) {
    // Rewritten by each phase record, an absent field reading as false, so unlike the two latched
    // flags it can fall back.
    sceneConfigsReceived_ = state.SceneConfigsReceived.value_or(false);
    if (sceneConfigsReceived_ && state.ClientsLoaded.value_or(false) && !playersLoaded_) {
        std::int32_t timestamp = 0;
        // Without a start timestamp the signal carries 0. Unsigned subtraction keeps the wrap
        // defined: a start of -2147483000 less 5000 ms gives 2147479296.
        if (time && time->GameStartTimestamp) {
            // The server clock wraps; so does the spawn moment.
            timestamp = static_cast<std::int32_t>(static_cast<std::uint32_t>(*time->GameStartTimestamp) -
                                                  static_cast<std::uint32_t>(_SpawnConfig->SpawnTimeoutMs));
        }
        core::ConsoleLog::Log(rt::Format("Fire players loaded with time stamp {0}", timestamp));
        _SignalBus->FireSignal(std::make_shared<ClientsLoadedSignal>(timestamp));
    }
    if (state.GameStarted.value_or(false) && !_GameStarted)
        _SignalBus->FireSignal(std::make_shared<GameStartedSignal>());

    // An absent end record compares as a default one, so snapshots without it fire nothing until a
    // real one arrives.
    const matchnet::protocol::EndGame none;
    const matchnet::protocol::EndGame& next = state.EndGame ? *state.EndGame : none;
    const matchnet::protocol::EndGame& last = endGame_ ? *endGame_ : none;
    if (next.GameEndReason == last.GameEndReason && next.WinTeam == last.WinTeam) return;
    // Stored before firing, so a handler that reads EndGame() sees the record its signal
    // describes.
    endGame_ = next;
    _SignalBus->FireSignalSafe(EndGameSignal(next.WinTeam, next.GameEndReason));
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::GameContextServerStateService)
