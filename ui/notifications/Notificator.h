#pragma once

#include "engine/core/Ref.h"
#include "runtime/ScopedSubscription.h"
#include "ui/notifications/GlobalNotificationBase.h"
#include "ui/notifications/NotificatorWidget.h"

namespace fox::ui::GlobalNotification {

// One small notice, shown in a widget its controller lends it; gone when the widget has finished.
class Notificator final : public GlobalNotificationBase {
    FOX_CLASS(Notificator, "GlobalNotification.Notificator", GlobalNotificationBase)
public:
    using GlobalNotificationBase::GlobalNotificationBase;
    ~Notificator() override;

    core::Panel* Panel() const override { return nullptr; }
    void InitNotification(NotificatorWidget* widget);
    NotificatorWidget* Widget() const { return _Widget.get(); }
    void ShowNotification() override;
    // Tells it has gone, then lets the widget go; the force is not used.
    void HideNotification(bool force) override;
    void Dispose() override;

private:
    engine::Ref<NotificatorWidget> _Widget;
    rt::ScopedSubscription finishedLink_;
};

}  // namespace fox::ui::GlobalNotification
