#include "ui/screen/ScreenBlackService.h"

#include <string>

namespace fox::ui {

void ScreenBlackService::LoadService() {
    if (_SignalBus)
        links_ += _SignalBus->SubscribeScoped<ScreenBlackSignal>(
            [this](const ScreenBlackSignal& s) { OnBlack(s); }, this);
    _BlackPanel = _UiPanelsService ? _UiPanelsService->GetPanel<ScreenBlackPanel>() : nullptr;
    _CanvasGroup = _BlackPanel ? _BlackPanel->GetView<core::CanvasGroupView>() : nullptr;
}

void ScreenBlackService::UnloadService() {
    links_.Reset();
}

void ScreenBlackService::OnBlack(const ScreenBlackSignal& signal) {
    if (_Logger)
        _Logger->Log(std::string("Try set screen to black <b>") + (signal.SetBlack ? "True" : "False") +
                     "</b>");
    if (!_CanvasGroup) return;
    auto callback = signal.Callback;
    const bool black = signal.SetBlack;
    // The view ignores a request equal to its last one, and with it the end action: the caller is
    // told at once instead of never.
    if (_CanvasGroup->PrevState() == black) {
        if (black) _CanvasGroup->set_BlockRaycast(signal.BlockRaycasts);
        if (callback) callback(black);
        return;
    }
    auto onEnd = [callback, black] {
        if (callback) callback(black);
    };
    _CanvasGroup->SetActive(black, signal.Time, onEnd, false);
    if (black) _CanvasGroup->set_BlockRaycast(signal.BlockRaycasts);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ScreenBlackService)
