#pragma once

#include <memory>

#include "core/signals/SignalBus.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/MenuSmallViews.h"
#include "menu/scene/ProfileViews.h"
#include "runtime/ScopedSubscription.h"
#include "services/settings/SettingsViews.h"

namespace fox::services::settings {

// The settings panel's promo code field, player id and version. The first touch of the field wipes
// its placeholder; a code goes out with the Return key or the send button.
class PromocodeViewController final {
public:
    PromocodeViewController(core::Panel* settingsPanel, std::shared_ptr<core::SignalBus> signalBus,
                            const std::shared_ptr<menu::AccountInfoService>& accountInfo);
    ~PromocodeViewController() { Dispose(); }
    PromocodeViewController(const PromocodeViewController&) = delete;
    PromocodeViewController& operator=(const PromocodeViewController&) = delete;

    void Dispose();

    bool Redacted() const { return _Redacted; }

private:
    void OnEndEdit(const std::string& text);
    void OnSend();
    void OnFieldClick();
    void Send(const std::string& text);

    engine::Ref<core::Panel> _SettingsPanel;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::weak_ptr<menu::AccountInfoService> _AccountInfoService;
    engine::Ref<PromocodeInputView> _PromocodeView;
    engine::Ref<menu::PlayerIDView> _PlayerIDView;
    engine::Ref<menu::AppVersionView> _AppVersionView;
    bool _Redacted = false;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::settings
