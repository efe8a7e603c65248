// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/services/ABTestSettings.h"
#include "backend/services/DropCurrencyLocalSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::SharedLogicClient::ABTestSettings)
FOX_TYPE(fox::backend::SharedLogicClient::ABTestSettingsProvider)
FOX_TYPE(fox::backend::SharedLogicClient::DropCurrencyLocalSignal)
