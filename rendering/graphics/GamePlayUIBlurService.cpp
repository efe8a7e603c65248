/*
 * Checks the battle's current interface state on every update and requests a fresh background
 * while that state is on the list. Load starts the updates and Unload ends them.
 */
#include "rendering/graphics/GamePlayUIBlurService.h"

#include "battle/common/ui/GameUiStates.h"
#include "ui/background/UIBackgroundSignals.h"

namespace fox::rendering {

const std::vector<const rt::Type*>& GamePlayUIBlurService::UiStatesUpdatableBlur() {
    // Built on the first call and shared afterwards, so the per-frame check allocates no list.
    static const std::vector<const rt::Type*> states{
        &rt::TypeOf<battle::SelectEquipmentState>(), &rt::TypeOf<battle::DeadState>(),
        &rt::TypeOf<battle::KilledState>(),          &rt::TypeOf<battle::WinLoseState>(),
        &rt::TypeOf<battle::MvpShowGameState>(),     &rt::TypeOf<battle::RewardingState>(),
        &rt::TypeOf<battle::PrepareMatchState>(),    &rt::TypeOf<battle::EndGameUIState>(),
        &rt::TypeOf<battle::TeamResultsState>()};
    return states;
}

void GamePlayUIBlurService::Load() {
    if (_EventProvider) _Update = _EventProvider->OnUpdate().Subscribe([this] { OnUpdate(); });
}

void GamePlayUIBlurService::OnUpdate() {
    if (!_GameUiService || !_SignalBus) return;
    const auto state = _GameUiService->CurrentState();
    if (!state) return;
    const rt::Type& type = state->GetType();
    // The test also accepts types derived from a listed state.
    for (const rt::Type* updatable : UiStatesUpdatableBlur())
        if (updatable->IsAssignableFrom(type)) {
            _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
            // Stops at the first match, so a state fitting two entries still sends one signal a
            // frame.
            return;
        }
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::GamePlayUIBlurService)
