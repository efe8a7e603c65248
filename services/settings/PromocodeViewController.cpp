/*
 * Binds the promo code, player id and version views found under the settings panel. The end of an
 * edit and the send button both lead to Send, which fires the trimmed code as a signal and empties
 * the field. _Redacted links the handlers: a click on the field sets it, the button requires it
 * and a send by Return clears it.
 */
#include "services/settings/PromocodeViewController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "menu/rewards/PromoSignals.h"
#include "menu/scene/UserPersonalizationSettingsController.h"

namespace fox::services::settings {

namespace {

// Cuts white space at both ends and keeps what is inside: " AB 12 " has first 1 and last 5, so
// substr(1, 5) gives "AB 12". Text of white space alone returns early, as substr would throw on
// npos.
std::string TrimmedPromocode(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

PromocodeViewController::PromocodeViewController(core::Panel* settingsPanel,
                                                 std::shared_ptr<core::SignalBus> signalBus,
                                                 const std::shared_ptr<menu::AccountInfoService>& accountInfo)
    : _SettingsPanel(settingsPanel), _SignalBus(std::move(signalBus)), _AccountInfoService(accountInfo) {
    // Without a panel the view references stay empty and nothing is bound.
    if (!settingsPanel) return;
    engine::GameObject* panel = settingsPanel->gameObject();
    _PromocodeView = engine::Ref<PromocodeInputView>(panel->GetComponentInChildren<PromocodeInputView>(true));
    _PlayerIDView = engine::Ref<menu::PlayerIDView>(panel->GetComponentInChildren<menu::PlayerIDView>(true));
    _AppVersionView =
        engine::Ref<menu::AppVersionView>(panel->GetComponentInChildren<menu::AppVersionView>(true));
    if (menu::PlayerIDView* id = _PlayerIDView.get()) links_ += menu::ShowPlayerId(*id, accountInfo);
    if (menu::AppVersionView* version = _AppVersionView.get())
        if (version->AppVersion)
            if (engine::Engine* engine = engine::Engine::Current())
                version->AppVersion->set_text(engine->application().version());
    PromocodeInputView* code = _PromocodeView.get();
    if (!code) return;
    if (engine::InputField* field = code->InputField())
        links_ += field->onEndEdit.Subscribe([this](const std::string& text) { OnEndEdit(text); });
    if (code->SendPromocodeButton)
        links_ += code->SendPromocodeButton->onClick.Subscribe([this] { OnSend(); });
    if (code->OnPointerClickEventProvider)
        code->OnPointerClickEventProvider->OnPointerClickAction = [this] { OnFieldClick(); };
}

// The click callback is a plain member outside links_ and captures this, so it is replaced by
// hand; left in place, it could call a destroyed controller. A repeated call, such as the
// destructor's, does no harm.
void PromocodeViewController::Dispose() {
    links_.Reset();
    if (PromocodeInputView* code = _PromocodeView.get())
        if (code->OnPointerClickEventProvider)
            code->OnPointerClickEventProvider->OnPointerClickAction = [] {};
}

void PromocodeViewController::OnEndEdit(const std::string& text) {
    // An edit that ends without Return down sends nothing and leaves text and flag as they are.
    if (!engine::Input::GetKey(engine::KeyCode::Return)) return;
    Send(text);
    _Redacted = false;
}

// Ignored until the field has been clicked, so the placeholder cannot go out as a code. Unlike a
// send by Return, this one leaves the flag set, so the next click does not wipe the field.
void PromocodeViewController::OnSend() {
    if (!_Redacted) return;
    engine::InputField* field = _PromocodeView ? _PromocodeView->InputField() : nullptr;
    Send(field ? field->text() : std::string());
}

void PromocodeViewController::OnFieldClick() {
    // Only the first click wipes; later ones keep what has been typed.
    if (_Redacted) return;
    if (engine::InputField* field = _PromocodeView ? _PromocodeView->InputField() : nullptr)
        field->set_text("");
    _Redacted = true;
}

// The trimmed copy is made before the field is emptied, since text may refer to the field's own
// string.
void PromocodeViewController::Send(const std::string& text) {
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<menu::PromocodeSignal>(TrimmedPromocode(text)));
    if (engine::InputField* field = _PromocodeView ? _PromocodeView->InputField() : nullptr)
        field->set_text("");
}

}  // namespace fox::services::settings
