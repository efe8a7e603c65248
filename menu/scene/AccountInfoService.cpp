/*
 * Passes nickname and avatar changes from the signal bus on to the rules, and answers reads from
 * the account module. Load subscribes first, then finds the module, announces the player id and
 * may send the social name; the changes themselves go out as a command or a signal and do not
 * touch the module held here.
 */
#include "menu/scene/AccountInfoService.h"

#include "backend/commands/SharedLogicCommand.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/AccountInfoServiceLoaded.h"
#include "menu/notifications/ChangeAvatarPopupController.h"
#include "menu/scene/ProfileSignals.h"
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"

namespace fox::menu {

AccountInfoService::~AccountInfoService() = default;

void AccountInfoService::Load() {
    if (_SignalBus) {
        _SignalBus->Subscribe<ChangeNicknameSignal>(
            [this](const ChangeNicknameSignal& s) {
                ChangeNickname(s.Nickname, shared::NicknameChangedReason::User);
            },
            this);
        _SignalBus->Subscribe<ChangeAvatarSignal>(
            [this](const ChangeAvatarSignal& s) { SetAvatarId(s.AvatarIndex); }, this);
    }
    _AccountInfoModule = _SharedLogic ? _SharedLogic->GetModule<shared::AccountInfoModule>() : nullptr;
    // The subscriptions above stay active on this path; only the announcement and the social name
    // are skipped.
    if (!_AccountInfoModule) {
        core::ConsoleLog::LogError("AccountInfoService: no account module");
        return;
    }
    if (_SignalBus) _SignalBus->FireSignal(core::AccountInfoServiceLoaded{PlayerId()});
    const std::string social = _LoginService ? _LoginService->SocialName() : std::string();
    if (social.empty()) return;
    const auto& reasons = _AccountInfoModule->NicknameChangedReasons();
    // Only until the rules accepted a social name: a refused one is tried again at the next start.
    if (!reasons || reasons->find(shared::NicknameChangedReason::Social) == reasons->end())
        ChangeNickname(social, shared::NicknameChangedReason::Social);
}

// Removes the subscriptions by the owner pointer that Load passed with each of them.
void AccountInfoService::Unload() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
}

std::string AccountInfoService::Nickname() const {
    if (!_AccountInfoModule) return {};
    const auto& name = _AccountInfoModule->Username();
    // A null name in the rules reads as an empty string.
    return name ? *name : std::string();
}

std::string AccountInfoService::PlayerId() const {
    return _RequestQueue ? _RequestQueue->PlayerId().ToString() : std::string();
}

std::int32_t AccountInfoService::AvatarId() const {
    return _AccountInfoModule ? _AccountInfoModule->AvatarId() : 0;
}

void AccountInfoService::ChangeNickname(const std::string& nickname, shared::NicknameChangedReason reason) {
    const std::string cut =
        shared::AccountInfoModule::CutToUtf16Units(nickname, shared::AccountInfoModule::MaxNicknameUnits);
    // Only the cut name is sent, for typed and social names alike.
    backend::SharedLogicCommand::AccountInfoModule::SetUsername(rt::Nullable<std::string>(cut), reason);
    // The flag tells the listener that the name was shortened: a name exactly at the limit gives
    // false, one unit more gives true.
    if (_SignalBus) _SignalBus->FireSignal(ResultNicknameSignal{cut, cut != nickname});
}

void AccountInfoService::SetAvatarId(std::int32_t id) {
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<shared::SetAvatarIdSharedLogicSignal>(id));
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::AccountInfoService)
