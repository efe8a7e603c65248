#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/notifications/GlobalNotificationBase.h"
#include "ui/notifications/GlobalNotificationViews.h"
#include "ui/notifications/PopupBase.h"

namespace fox::ui::GlobalNotification {

// A modal notification in a panel's window: fills the window's parts from the request, puts the
// style's content pop-up in, plays the window's effects and tells when it has gone. Hides asked for
// within 0.2 s of the show are ignored; the first hide after that is the only one.
class BigNotification : public GlobalNotificationBase {
    FOX_CLASS(BigNotification, "GlobalNotification.BigNotification", GlobalNotificationBase)
public:
    static constexpr float ShowGuardSeconds = 0.2f;
    static constexpr const char* EffectGroup = "GlobalNotification";
    static constexpr const char* PopupFolder = "Prefabs/UI/PopupContent/";

    BigNotification(core::Panel* panel, GlobalNotificationSignalPtr request,
                    std::shared_ptr<GlobalNotificationSettings> settings);
    ~BigNotification() override;

    // The notification and whether the close was forced.
    rt::Event<BigNotification*, bool> OnNotificationCloseIntent;

    core::Panel* Panel() const override { return _Panel.get(); }
    void ShowNotification() override;
    void HideNotification(bool force) override;
    void Dispose() override;
    virtual void ConfigurateParts();

    bool ShowAnimationActive() const { return _ShowAnimationActive; }
    PopupBase* PopupContent() const { return _PopupContent.get(); }
    // The content template's name for a style; empty above the last style.
    static const char* PopupTemplateName(NotificationStyle style);

protected:
    // Whether this hide is the one that counts (not in the show guard, not after an earlier hide).
    bool AcceptsHide() const { return !_ShowAnimationActive && !hiding_; }
    void RaiseHidden();
    // A guard for callbacks that may outlive the notification.
    std::weak_ptr<bool> AliveToken() const { return alive_; }

    engine::Ref<GlobalNotificationHeaderView> _HeaderView;
    engine::Ref<GlobalNotificationSubHeaderView> _SubHeaderView;
    engine::Ref<GlobalNotificationContentBackgroundView> _BackgroundView;
    engine::Ref<GamePlay::GlobalNotificationView> _View;
    engine::Ref<GlobalNotificationContentView> _ContentContainer;
    engine::Ref<GlobalNotificationButtonsView> _ButtonsRoot;
    engine::Ref<GlobalNotificationRemindView> _RemindContainer;
    engine::Ref<GlobalNotificationLabelView> _GlobalNotificationLabelView;
    engine::Ref<GlobalNotificationFooterView> _FooterContainer;
    engine::Ref<GlobalNotificationCloseView> _CloseView;
    engine::Ref<PopupBase> _PopupContent;
    GlobalNotification::PoolKey _PoolKey;
    bool _ShowAnimationActive = false;
    engine::Ref<core::Panel> _Panel;

private:
    void SetUpRemindSwitch();
    void EndShowGuard();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int showGuardTween_ = 0;
    bool hiding_ = false;
    bool hidden_ = false;
    rt::ScopedSubscription closeIntentLink_;
    rt::ScopedSubscription remindLink_;
};

// Without buttons: hides itself 3 s (real time) after its show.
class SimpleNotification final : public BigNotification {
    FOX_CLASS(SimpleNotification, "GlobalNotification.SimpleNotification", BigNotification)
public:
    static constexpr float AutoHideSeconds = 3.0f;
    using BigNotification::BigNotification;

    void ConfigurateParts() override;
    void ShowNotification() override;
    void Dispose() override;

private:
    int _TweenId = 0;
};

// With the request's buttons, made from the standard button template in the window's container. A
// click hides without force and then runs the button's action; only the first click counts.
class NotificationWithButtons final : public BigNotification {
    FOX_CLASS(NotificationWithButtons, "GlobalNotification.NotificationWithButtons", BigNotification)
public:
    NotificationWithButtons(core::Panel* panel, GlobalNotificationSignalPtr request,
                            std::shared_ptr<GlobalNotificationSettings> settings);

    void ConfigurateParts() override;
    void ShowNotification() override;
    void HideNotification(bool force) override;

    const std::vector<engine::Ref<CommonButtonView>>& Buttons() const { return _Buttons; }

private:
    void OnButtonClick(const std::shared_ptr<NotificationButton>& button);

    NotificationButtons _ButtonTypes;
    engine::Ref<GamePlay::GlobalNotificationButtonsContainer> _ButtonsContainer;
    std::vector<engine::Ref<CommonButtonView>> _Buttons;
    std::vector<rt::ScopedSubscription> buttonLinks_;
    bool clicked_ = false;
};

// Only the header and the content pop-up: the in-battle settings menu and the caching progress.
class OnlyContentNotification final : public BigNotification {
    FOX_CLASS(OnlyContentNotification, "GlobalNotification.OnlyContentNotification", BigNotification)
public:
    using BigNotification::BigNotification;
    void ConfigurateParts() override;
};

}  // namespace fox::ui::GlobalNotification
