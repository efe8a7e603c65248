// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/notifications/GlobalNotificationSignal.h"
#include "ui/notifications/INotificationSignal.h"
#include "ui/notifications/ItemWidgetPoolService.h"

FOX_TYPE(fox::ui::GlobalNotification::GlobalNotificationSignal)
FOX_TYPE(fox::ui::GlobalNotification::ItemWidgetPoolService)
FOX_TYPE(fox::ui::INotificationSignal)
