// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/notifications/GlobalNotificationSignal.h"

FOX_TYPE(fox::ui::GlobalNotification::GlobalNotificationSignal)
