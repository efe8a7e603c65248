/*
 * Turns the back, leave and empty-room signals of a battle into a settings notification, a panel
 * shown or hidden, or the load of the menu scene. Load only subscribes; the rest runs from the
 * signal bus, and the plain and the forced leave share one path.
 */
#include "battle/match-flow/end/LeaveContextService.h"

#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/LeaveSignals.h"
#include "battle/common/ui/GameUiStates.h"
#include "core/scenes/ShowLoadingScreenSignal.h"

namespace fox::battle {

void LeaveContextService::Load() {
    _SignalBus->Subscribe<BackClickSignal>([this](const BackClickSignal&) { OnBack(); }, this);
    _SignalBus->Subscribe<LeaveSignal>([this](const LeaveSignal&) { Leave(); }, this);
    _SignalBus->Subscribe<ForceLeaveClickSignal>([this](const ForceLeaveClickSignal&) { Leave(); }, this);
    _SignalBus->Subscribe<RoomEmptySignal>(
        [this](const RoomEmptySignal&) {
            // Both the interface and the panel may be absent, in which case the signal has no
            // effect here.
            if (auto* panel = _GameUiService ? _GameUiService->GetPanel<EmptyRoomPanel>() : nullptr)
                panel->CanvasEnabled(true, true);
        },
        this);
    _SignalBus->Subscribe<CancelLeaveClickSignal>(
        [this](const CancelLeaveClickSignal&) {
            if (auto* panel = _GameUiService ? _GameUiService->GetPanel<LeaveMenuPanel>() : nullptr)
                panel->CanvasEnabled(false, true);
        },
        this);
}

void LeaveContextService::OnBack() {
    const auto* state = _GameUiService ? _GameUiService->CurrentState().get() : nullptr;
    // The end screens handle Back themselves, and the user settings close on it.
    if (dynamic_cast<const EndGameUIState*>(state) || dynamic_cast<const UserSettingsState*>(state)) return;
    // Without a UI service or a current state both casts give null, so Back still sends the
    // notification.
    _SignalBus->FireSignal(InGameSettingsNotificationSignal{});
}

void LeaveContextService::Leave() {
    // The loading screen is asked for before the scene change is.
    _SignalBus->FireSignal(core::ShowLoadingScreenSignal{});
    if (_SceneManagerService) _SceneManagerService->LoadScene(core::SceneType::Menu);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::LeaveContextService)
