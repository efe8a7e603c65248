// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/badges/BadgeSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::badges::UnlockUpgradeLocalSignal)
