/*
 * Polls the room link each frame and switches the error panel only when the state differs from the
 * last one seen, starting from a hidden panel.
 */
#include "battle/hud/controls/ConnectionErrorUiContextService.h"

namespace fox::battle::hud {

void ConnectionErrorUiContextService::Load() {
    if (_uiService) {
        _connectionErrorPanel =
            engine::Ref<ui::ConnectionErrorPanel>(_uiService->GetPanel<ui::ConnectionErrorPanel>());
        _uiService->DisplayAdditive(_connectionErrorPanel.get(), false);
    }
    if (_eventProvider) _tick = _eventProvider->OnUpdate().Subscribe([this] { Tick(); });
}

void ConnectionErrorUiContextService::Unload() {
    _tick.Reset();
}

void ConnectionErrorUiContextService::Tick() {
    if (!_connectionErrorPanel || !_uiService) return;
    // A missing connection service counts as not connected.
    const bool connected = _ConnectionInfoContextService && _ConnectionInfoContextService->IsConnected();
    if (connected == _prevState) return;
    _uiService->DisplayAdditive(_connectionErrorPanel.get(), !connected);
    // Stored only after a switch: false, true, false hides the panel once, then shows it once.
    _prevState = connected;
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ConnectionErrorUiContextService)
