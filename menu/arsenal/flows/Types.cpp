// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/arsenal/flows/ArsenalProcessorDataWrapper.h"
#include "menu/arsenal/flows/IAPService.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::ArsenalProcessorDataWrapper)
FOX_TYPE(fox::menu::IAPService)
