/*
 * Looks up the console panel once at loading, then links two bus handlers that act on it. Text
 * that arrives without a panel is dropped.
 */
#include "devtools/console/DevConsolePrintService.h"

#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/construction/ConstructionSignals.h"
#include "ui/panels/DevConsolePanel.h"

namespace fox::devtools {

void DevConsolePrintService::LoadService() {
    if (_UiPanelsService)
        _DevConsolePanel =
            engine::Ref<ui::DevConsolePanel>(_UiPanelsService->GetPanel<ui::DevConsolePanel>());
    // The panel may be absent, but without a bus there is nothing to subscribe to.
    if (!_SignalBus) return;
    links_ += _SignalBus->SubscribeScoped<battle::PrintDevConsoleSignal>(
        [this](const std::shared_ptr<battle::PrintDevConsoleSignal>& signal) {
            // The panel is tested at each signal, not just at loading.
            if (signal && _DevConsolePanel) _DevConsolePanel->AddTextToConsole(signal->Data);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<battle::DevClearConsoleSignal>(
        [this](const std::shared_ptr<battle::DevClearConsoleSignal>&) {
            if (_DevConsolePanel) _DevConsolePanel->ClearConsole();
        },
        this);
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DevConsolePrintService)
