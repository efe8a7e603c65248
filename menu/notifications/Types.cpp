// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/notifications/NotificationVisitors.h"
#include "menu/notifications/UpgradeCurrencySignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::GetFromCasesNotificationSignal)
FOX_TYPE(fox::menu::NotEnoughUpgradeCurrencySignal)
