// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/notifications/CachingProgressSignals.h"
#include "ui/notifications/GlobalNotificationSettings.h"
#include "ui/notifications/GlobalNotificationSignal.h"
#include "ui/notifications/INotificationSignal.h"
#include "ui/notifications/ItemsPoolData.h"
#include "ui/notifications/NotificationButton.h"
#include "ui/notifications/PopupBase.h"

// FOX_TYPE stands outside the namespaces and takes the full name of the type. Notificator and
// NotificatorWidget have theirs at the end of their own .cpp, which is why they are absent from
// this list.
FOX_TYPE(fox::ui::GlobalNotification::GlobalNotificationSignal)
FOX_TYPE(fox::ui::GlobalNotification::ItemsPoolData)
FOX_TYPE(fox::ui::GlobalNotification::NotificationButton)
FOX_TYPE(fox::ui::GlobalNotification::PopupBase)
FOX_TYPE(fox::ui::GlobalNotificationSettings)
FOX_TYPE(fox::ui::INotificationSignal)
FOX_TYPE(fox::ui::ShowCachingProgressSignal)
FOX_TYPE(fox::ui::StopObserveLoadingSignal)
