/*
 * Keeps the lobby's avatar picture in step with the client's avatar data. Load enters the main
 * menu state and draws the picture once, then signals take over: back and avatar change redraw it,
 * while back and panel opening are also handed to the listener list.
 */
#include "menu/scene/AvatarContextService.h"

#include "menu/notifications/ChangeAvatarPopupController.h"
#include "menu/scene/ProfileSignals.h"
#include "runtime/Format.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/views/AvatarImageView.h"
#include "ui/views/UserWidgetView.h"

namespace fox::menu {

AvatarContextService::~AvatarContextService() = default;

void AvatarContextService::Load() {
    if (_UiService) _UiService->SetStateGeneric<ui::MainMenuState>();
    RefreshLobbyAvatar();
    if (_SignalBus) {
        _SignalBus->Subscribe<ui::BackClickSignal>(
            [this](const ui::BackClickSignal& s) {
                // The lobby picture is redrawn before the controllers hear of the back click.
                RefreshLobbyAvatar();
                _SignalListeners.SendSignalToControllers(s);
            },
            this);
        _SignalBus->Subscribe<OpenAvatarPanelSignal>(
            [this](const OpenAvatarPanelSignal& s) {
                // Without the panels service the state change is skipped, but the controllers
                // still get the signal.
                if (_UiService) _UiService->SetStateGeneric<ui::AvatarSelectState>();
                _SignalListeners.SendSignalToControllers(s);
            },
            this);
        _SignalBus->Subscribe<ChangeAvatarSignal>([this](const ChangeAvatarSignal&) { RefreshLobbyAvatar(); },
                                                  this);
    }
    // No controller is listed here: the avatar choice runs as the global notification's pop-up.
    _SignalListeners.DisposeAll();
    _SignalListeners.UpdateAll();
}

void AvatarContextService::Unload() {
    _SignalListeners.DisposeAll();
}

void AvatarContextService::RefreshLobbyAvatar() {
    const auto* avatars = _ClientContextDataGroup ? _ClientContextDataGroup->AvatarsData.get() : nullptr;
    auto* lobby = _UiService ? _UiService->GetPanel<ui::LobbyPanel>() : nullptr;
    auto* widget = lobby ? lobby->GetView<ui::UserWidgetView>() : nullptr;
    auto* image = widget ? widget->GetView<ui::AvatarImageView>() : nullptr;
    // Any missing link in the chain leaves both the picture and the recorded id as they were.
    if (!avatars || !image || !image->Image()) return;
    // Recorded only when a picture is set, so index 3 gives "avatar_3" alongside its sprite.
    _ShownAvatar = rt::Format("avatar_{0}", avatars->AvatarIndex);
    image->Image()->set_sprite(avatars->GetAvatarSprite());
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::AvatarContextService)
