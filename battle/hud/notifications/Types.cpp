// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/hud/notifications/NotificationViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::hud::NotificationRootView)
