/*
 * Shows one notice in a borrowed widget: InitNotification fills it, ShowNotification subscribes to
 * its end before playing it, and HideNotification reports the notice gone and drops the
 * subscription. Without a widget, showing does nothing.
 */
#include "ui/notifications/Notificator.h"

#include "engine/scene/Transform.h"

namespace fox::ui::GlobalNotification {

Notificator::~Notificator() = default;

void Notificator::InitNotification(NotificatorWidget* widget) {
    _Widget = engine::Ref<NotificatorWidget>(widget);
    if (!widget) return;
    const engine::Color colour = GetBackgroundColor();
    widget->Init(_Signal->NotificationText, colour, _Signal->NotificationStyle, colour);
    // The newest notice is drawn on top.
    widget->transform()->SetAsLastSibling();
}

void Notificator::ShowNotification() {
    NotificatorWidget* widget = _Widget.get();
    if (!widget) return;
    finishedLink_ = widget->Finished.Subscribe([this](bool force) { HideNotification(force); });
    widget->Play();
}

// Dispose still uses this object after the listeners have run, so they must keep it alive until
// Invoke returns.
void Notificator::HideNotification(bool /*force*/) {
    OnNotificationHide.Invoke(this);
    Dispose();
}

void Notificator::Dispose() {
    finishedLink_.Reset();
}

}  // namespace fox::ui::GlobalNotification

FOX_TYPE(fox::ui::GlobalNotification::Notificator)
