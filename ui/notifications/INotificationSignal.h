#pragma once

#include <memory>

#include "backend/events/GlobalNotificationId.h"
#include "runtime/Object.h"

namespace fox::ui {

// The content a notification pop-up is shown with; the notification system's own.
class GlobalNotificationContent;

class ItemEquipNotificationSignal;
class ItemUnEquipNotificationSignal;
class ItemIsLockedNotificationSignal;
class LockedByItemLevelSignal;
class BuyItemPopupSignal;
class NotEnoughCurrencySignal;
class ArsenalConsumableBuySignal;
class TryQuitApplicationSignal;
class UiCustomizationSaveNotificationSignal;
class UiCustomizationResetNotificationSignal;

// What handles the notification signals, one overload per signal type (double dispatch through
// INotificationSignal::Accept); each does nothing here.
class NotificationVisitorBase {
public:
    using Content = std::shared_ptr<GlobalNotificationContent>;

    virtual ~NotificationVisitorBase() = default;
    virtual void Visit(const ItemEquipNotificationSignal&, const Content&) {}
    virtual void Visit(const ItemUnEquipNotificationSignal&, const Content&) {}
    virtual void Visit(const ItemIsLockedNotificationSignal&, const Content&) {}
    virtual void Visit(const LockedByItemLevelSignal&, const Content&) {}
    virtual void Visit(const BuyItemPopupSignal&, const Content&) {}
    virtual void Visit(const NotEnoughCurrencySignal&, const Content&) {}
    virtual void Visit(const ArsenalConsumableBuySignal&, const Content&) {}
    virtual void Visit(const TryQuitApplicationSignal&, const Content&) {}
    virtual void Visit(const UiCustomizationSaveNotificationSignal&, const Content&) {}
    virtual void Visit(const UiCustomizationResetNotificationSignal&, const Content&) {}
};

// A signal that asks the global notification system for a pop-up, named by a constant of its type.
class INotificationSignal {
    FOX_INTERFACE(INotificationSignal, "Common.Core.Features.Notifications.INotificationSignal")
public:
    virtual backend::GlobalNotificationId NotificationId() const = 0;
    // The visitor's Visit for the signal's own type.
    virtual void Accept(NotificationVisitorBase& visitor,
                        const NotificationVisitorBase::Content& content) const = 0;
};

}  // namespace fox::ui
