// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/services/ABTestSettings.h"
#include "backend/services/DropCurrencyLocalSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::ABTestSettings)
FOX_TYPE(fox::backend::ABTestSettingsProvider)
FOX_TYPE(fox::backend::DropCurrencyLocalSignal)
