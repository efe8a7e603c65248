// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/services/EndDaySecondTimerSignal.h"
#include "menu/services/EndDaySignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::EndDaySecondTimerSignal)
FOX_TYPE(fox::menu::EndDaySignal)
