// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/rewards/AdSignals.h"
#include "menu/rewards/SetCurrencyCountSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::AdWatchedSignal)
FOX_TYPE(fox::menu::SetCurrencyCountSignal)
FOX_TYPE(fox::menu::ShowAdSignal)
