/*
 * Ties the views of the profile panel to the account and the signal bus. The constructor looks up
 * the views, fills them and subscribes to their events. A typed text leaves as a
 * ChangeNicknameSignal, and the answer comes back through ChangeNickname, which writes the field
 * without sending it again. The bus is held weakly and locked at each use, so input after its end
 * is dropped.
 */
#include "menu/scene/UserPersonalizationSettingsController.h"

#include "engine/ui/GUIUtility.h"
#include "engine/ui/InputField.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/ProfileSignals.h"

namespace fox::menu {

namespace {
const engine::Color kCutNicknameColour{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kNicknameColour{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

UserPersonalizationSettingsController::UserPersonalizationSettingsController(
    core::Panel* profilePanel, const std::shared_ptr<AccountInfoService>& accountInfo,
    std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
    const std::shared_ptr<core::SignalBus>& signalBus)
    : _ProfilePanel(profilePanel),
      _AccountInfoService(accountInfo),
      _ClientContextDataGroup(std::move(clientData)),
      _SignalBus(signalBus) {
    // Without a panel nothing is subscribed and the view references stay empty, so ChangeNickname
    // and ChangeAvatar do nothing.
    if (!profilePanel) return;
    _NickName = engine::Ref<UserNameInputView>(profilePanel->GetView<UserNameInputView>());
    _Avatar = engine::Ref<ui::AvatarImageView>(profilePanel->GetView<ui::AvatarImageView>());
    _AvatarButton = engine::Ref<ui::ButtonView>(profilePanel->GetView<ui::ButtonView>());
    if (engine::InputField* field = _NickName ? _NickName->InputField() : nullptr) {
        // Filled silently and before the subscription, so the stored nickname is not sent out as
        // if the player had typed it.
        field->SetTextWithoutNotify(accountInfo ? accountInfo->Nickname() : std::string());
        _links += field->onValueChanged.Subscribe([this](const std::string& text) { OnTextChanged(text); });
    }
    if (engine::Button* button = _AvatarButton ? _AvatarButton->Button.get() : nullptr)
        _links += button->onClick.Subscribe([this] {
            if (auto bus = _SignalBus.lock()) bus->FireSignal(ShowAvatarChangePopupSignal{});
        });
    _PlayerIDView = engine::Ref<PlayerIDView>(profilePanel->GetView<PlayerIDView>());
    if (PlayerIDView* id = _PlayerIDView.get()) _links += ShowPlayerId(*id, accountInfo);
    ChangeAvatar();
}

rt::ScopedSubscription ShowPlayerId(PlayerIDView& view,
                                    const std::shared_ptr<AccountInfoService>& accountInfo) {
    const std::string playerId = accountInfo ? accountInfo->PlayerId() : std::string();
    // An id of 20 characters shows its first 15, a shorter one shows whole, and an empty one
    // leaves just the label.
    if (view.TextID)
        view.TextID->set_text("ID: " +
                              playerId.substr(0, UserPersonalizationSettingsController::kShownIdLength));
    if (!view.CopyIDButton) return {};
    // The click asks the account for the id again instead of using the shortened text. The weak
    // pointer keeps the button from holding the account alive; once it is gone, an empty string is
    // copied.
    return view.CopyIDButton->onClick.Subscribe([account = std::weak_ptr<AccountInfoService>(accountInfo)] {
        auto info = account.lock();
        engine::GUIUtility::set_systemCopyBuffer(info ? info->PlayerId() : std::string());
    });
}

UserPersonalizationSettingsController::~UserPersonalizationSettingsController() = default;

void UserPersonalizationSettingsController::OnTextChanged(const std::string& text) {
    if (_CheckNickname)
        if (auto bus = _SignalBus.lock()) bus->FireSignal(ChangeNicknameSignal{text});
    _CheckNickname = true;
}

void UserPersonalizationSettingsController::ChangeNickname(const std::string& nickname, bool changed) {
    engine::InputField* field = _NickName ? _NickName->InputField() : nullptr;
    if (!field) return;
    // Writing the field can raise onValueChanged, which leads back to OnTextChanged. With the
    // check off, that call sends nothing and only turns the check on again.
    _CheckNickname = false;
    field->set_text(nickname);
    // An unchanged text raised no change event to set the check again.
    _CheckNickname = true;
    if (engine::Text* text = field->textComponent())
        text->set_color(changed ? kCutNicknameColour : kNicknameColour);
}

void UserPersonalizationSettingsController::ChangeAvatar() {
    engine::Image* image = _Avatar ? _Avatar->Image() : nullptr;
    // If the avatar data is missing, the image keeps the sprite it has.
    if (image && _ClientContextDataGroup && _ClientContextDataGroup->AvatarsData)
        image->set_sprite(_ClientContextDataGroup->AvatarsData->GetAvatarSprite());
}

}  // namespace fox::menu
