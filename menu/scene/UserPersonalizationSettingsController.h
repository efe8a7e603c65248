#pragma once

#include <memory>
#include <string>

#include "core/signals/SignalBus.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/scene/MenuSmallViews.h"
#include "menu/scene/ProfileViews.h"
#include "runtime/ScopedSubscription.h"
#include "ui/signals/ButtonView.h"
#include "ui/views/AvatarImageView.h"

namespace fox::menu {

class AccountInfoService;

// The profile panel's nickname field and avatar: a typed nickname goes to the account service, the
// nickname the rules were sent comes back into the field (red when it was cut), the avatar button
// asks for the avatar choice, and the player id shows its start and copies whole.
class UserPersonalizationSettingsController {
public:
    UserPersonalizationSettingsController(core::Panel* profilePanel,
                                          const std::shared_ptr<AccountInfoService>& accountInfo,
                                          std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                                          const std::shared_ptr<core::SignalBus>& signalBus);
    ~UserPersonalizationSettingsController();
    UserPersonalizationSettingsController(const UserPersonalizationSettingsController&) = delete;
    UserPersonalizationSettingsController& operator=(const UserPersonalizationSettingsController&) = delete;

    static constexpr std::size_t kShownIdLength = 15;

    void ChangeNickname(const std::string& nickname, bool changed);
    void ChangeAvatar();

    UserNameInputView* NickName() const { return _NickName.get(); }

private:
    void OnTextChanged(const std::string& text);

    engine::Ref<core::Panel> _ProfilePanel;
    std::weak_ptr<AccountInfoService> _AccountInfoService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    std::weak_ptr<core::SignalBus> _SignalBus;
    engine::Ref<UserNameInputView> _NickName;
    engine::Ref<ui::AvatarImageView> _Avatar;
    engine::Ref<ui::ButtonView> _AvatarButton;
    engine::Ref<PlayerIDView> _PlayerIDView;
    bool _CheckNickname = true;
    rt::ScopedSubscriptions _links;  // last: they end before what the handlers use
};

// Shows "ID: " and the first characters of the player's id on the view; its copy button, while the
// returned link lasts, puts the whole id on the clipboard.
rt::ScopedSubscription ShowPlayerId(PlayerIDView& view,
                                    const std::shared_ptr<AccountInfoService>& accountInfo);

}  // namespace fox::menu
