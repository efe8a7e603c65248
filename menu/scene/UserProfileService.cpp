/*
 * Creates the profile panel's controller and routes bus signals to it. Avatar changes and nickname
 * results go to the controller, while a click on the avatar switches the UI to the profile state.
 * The controller is made before the bus is checked, so the panel is filled even without a bus.
 */
#include "menu/scene/UserProfileService.h"

#include "menu/notifications/ChangeAvatarPopupController.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/ProfileSignals.h"
#include "ui/panels/PanelClasses.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

UserProfileService::~UserProfileService() = default;

void UserProfileService::Load() {
    auto* profile = _UiService ? _UiService->GetPanel<ui::ProfilePanel>() : nullptr;
    _Personalization = std::make_unique<UserPersonalizationSettingsController>(
        profile, _AccountInfoService, _ClientContextDataGroup, _SignalBus);
    if (!_SignalBus) return;
    _SignalBus->Subscribe<ChangeAvatarSignal>(
        [this](const ChangeAvatarSignal&) {
            // Unload resets the controller and does not itself end these subscriptions, so the
            // handlers test the pointer first.
            if (_Personalization) _Personalization->ChangeAvatar();
        },
        this);
    _SignalBus->Subscribe<ResultNicknameSignal>(
        [this](const ResultNicknameSignal& s) {
            if (_Personalization) _Personalization->ChangeNickname(s.ResultNickname, s.Changed);
        },
        this);
    _SignalBus->Subscribe<ui::AvatarClickSignal>(
        [this](const ui::AvatarClickSignal&) {
            if (_UiService) _UiService->SetStateGeneric<ui::UserProfileState>();
        },
        this);
}

void UserProfileService::Unload() {
    _Personalization.reset();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::UserProfileService)
