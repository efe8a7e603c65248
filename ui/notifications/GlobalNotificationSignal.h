/*
 * Describes one notification to show: its texts, style, buttons, ways of closing and optional item
 * contents. Each constructor fits one kind of request and fills the fields that kind uses, while
 * the others keep the defaults given at their declarations. The request is then passed on as a
 * shared pointer: Type selects the controller, and the style selects the background colour.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "ui/notifications/ItemsPoolData.h"
#include "ui/notifications/NotificationButton.h"
#include "ui/notifications/PoolKey.h"

namespace fox::ui::GlobalNotification {

// Selects the controller in GlobalNotificationService: Big goes to the sequential one, Small to
// the parallel one.
enum class NotificationType { Big = 0, Small = 1 };

// GetBackgroundColor maps these values to palette colours, several to the same one; a new style
// needs a case there, or its background is white.
enum class NotificationStyle {
    Message = 0,
    Error = 1,
    Common = 2,
    AvatarChange = 3,
    Warning = 4,
    Buy = 5,
    Usual = 6,
    CasePreview = 7,
    InGameSettingsPopup = 8,
    UpdateClient = 9,
    Caching = 10,
};

using NotificationButtons = std::vector<std::shared_ptr<NotificationButton>>;

// One request to show a notification; the notification that shows it keeps it.
class GlobalNotificationSignal final : public rt::Object {
    FOX_CLASS(GlobalNotificationSignal, "GlobalNotification.GlobalNotificationSignal", rt::Object)
public:
    // Gives a Big request in the Message style, with no buttons and CanClose false.
    // GlobalNotificationBase falls back to it when it is given a null request.
    GlobalNotificationSignal() = default;
    // The two constructors below that delegate start from this one. It sets neither buttons nor
    // Type, so the request stays Big.
    GlobalNotificationSignal(rt::Nullable<std::string> notificationText, rt::Nullable<std::string> header,
                             rt::Nullable<std::string> subHeader, GlobalNotification::NotificationStyle style,
                             bool arrows, bool canClose, bool isDeletable, std::function<void()> closeAction)
        : NotificationText(std::move(notificationText)),
          Header(std::move(header)),
          SubHeader(std::move(subHeader)),
          IsDeletable(isDeletable),
          CanClose(canClose),
          NotificationStyle(style),
          CloseAction(std::move(closeAction)),
          Arrows(arrows) {}
    GlobalNotificationSignal(rt::Nullable<std::string> notificationText, rt::Nullable<std::string> header,
                             rt::Nullable<std::string> subHeader, GlobalNotification::NotificationStyle style,
                             bool arrows, bool canClose, bool canCloseBySideClick, bool isDeletable,
                             std::function<void()> closeAction, bool forceClose,
                             NotificationButtons buttonTypes)
        : GlobalNotificationSignal(std::move(notificationText), std::move(header), std::move(subHeader),
                                   style, arrows, canClose, isDeletable, std::move(closeAction)) {
        // A delegating constructor cannot initialise members itself, so the extra ones are
        // assigned here, after the shared ones are set.
        CanCloseBySideClick = canCloseBySideClick;
        ForceClose = forceClose;
        ButtonTypes = std::move(buttonTypes);
    }
    // A buy confirmation: with the purchase-confirmation switch.
    GlobalNotificationSignal(rt::Nullable<std::string> notificationText, rt::Nullable<std::string> header,
                             rt::Nullable<std::string> subHeader, GlobalNotification::NotificationStyle style,
                             bool arrows, bool canClose, bool isDeletable, std::function<void()> closeAction,
                             ItemContainer item, NotificationButtons buttonTypes)
        : GlobalNotificationSignal(std::move(notificationText), std::move(header), std::move(subHeader),
                                   style, arrows, canClose, isDeletable, std::move(closeAction)) {
        Item = std::move(item);
        ButtonTypes = std::move(buttonTypes);
        // No other constructor sets this, so elsewhere it stays false unless it is assigned later.
        ReminderActive = true;
    }
    // A case preview: no text, and its content pop-up kept under a key of the case's contents.
    GlobalNotificationSignal(rt::Nullable<std::string> header, rt::Nullable<std::string> headerLabel,
                             rt::Nullable<std::string> subHeader, GlobalNotification::NotificationStyle style,
                             bool arrows, bool canClose, bool isDeletable, std::function<void()> closeAction,
                             std::shared_ptr<ItemsPoolData> itemsPoolData, NotificationButtons buttonTypes)
        : Header(std::move(header)),
          SubHeader(std::move(subHeader)),
          IsDeletable(isDeletable),
          CanClose(canClose),
          NotificationStyle(style),
          CloseAction(std::move(closeAction)),
          ButtonTypes(std::move(buttonTypes)),
          ItemPoolData(std::move(itemsPoolData)),
          HeaderLabel(std::move(headerLabel)),
          Arrows(arrows) {
        // The member is tested because the parameter was moved from and is now empty. Without
        // contents PoolKey keeps its default.
        if (ItemPoolData)
            PoolKey = GlobalNotification::PoolKey::FromText(ItemPoolData->TargetItemNamesText());
    }
    // A notificator: a small notice that hides by itself.
    GlobalNotificationSignal(rt::Nullable<std::string> notificationText,
                             GlobalNotification::NotificationStyle style)
        : NotificationText(std::move(notificationText)),
          NotificationStyle(style),
          Type(NotificationType::Small) {}

    // The case preview leaves this at its default: its first string goes to Header, not here.
    rt::Nullable<std::string> NotificationText;
    rt::Nullable<std::string> Header;
    rt::Nullable<std::string> SubHeader;
    // Carried with the request; nothing shown depends on it.
    bool IsDeletable = false;
    bool CanClose = false;
    // Starts true, unlike CanClose; only the constructor with a canCloseBySideClick argument sets
    // it.
    bool CanCloseBySideClick = true;
    // The type name is qualified because the member has the same name. In the initialiser, a name
    // before :: is looked up among types and namespaces only, so it finds the enum.
    GlobalNotification::NotificationStyle NotificationStyle = NotificationStyle::Message;
    // Run only when the notification is closed with force (its close button or a side click).
    std::function<void()> CloseAction;
    // Hidden at once, without the hide animation.
    bool ForceClose = false;
    NotificationButtons ButtonTypes;
    // Only the two-argument constructor sets Small: a request built from a text and Warning goes
    // to the parallel controller, a default-constructed one to the sequential controller.
    NotificationType Type = NotificationType::Big;
    ItemContainer Item;
    bool ReminderActive = false;
    std::shared_ptr<ItemsPoolData> ItemPoolData;
    rt::Nullable<std::string> HeaderLabel;
    bool Arrows = false;
    GlobalNotification::PoolKey PoolKey;
};

using GlobalNotificationSignalPtr = std::shared_ptr<GlobalNotificationSignal>;

}  // namespace fox::ui::GlobalNotification
