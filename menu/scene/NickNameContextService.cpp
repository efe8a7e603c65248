/*
 * Shows the nickname on the lobby: Load finds the view, writes the account's current name, then
 * follows ResultNicknameSignal for later changes.
 */
#include "menu/scene/NickNameContextService.h"

#include "core/logging/ConsoleLog.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/ProfileSignals.h"
#include "ui/panels/LobbyPanel.h"

namespace fox::menu {

NickNameContextService::~NickNameContextService() = default;

void NickNameContextService::Load() {
    auto* lobby = _UiService ? _UiService->GetPanel<ui::LobbyPanel>() : nullptr;
    _UserNameView = engine::Ref<ui::UserNameView>(lobby ? lobby->GetView<ui::UserNameView>() : nullptr);
    if (!_UserNameView) {
        core::ConsoleLog::LogWarning("NickNameContextService: no UserNameView on the lobby");
        // With no view to write to, the signal is not subscribed either.
        return;
    }
    if (_AccountInfoService) _UserNameView->set_Text(_AccountInfoService->Nickname());
    if (_SignalBus)
        _SignalBus->Subscribe<ResultNicknameSignal>(
            [this](const ResultNicknameSignal& s) {
                // The reference is tested at each signal, since the view found at load may be gone
                // by then.
                if (_UserNameView) _UserNameView->set_Text(s.ResultNickname);
            },
            this);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::NickNameContextService)
