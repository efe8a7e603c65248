// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/construction/ConstructionSignals.h"
#include "battle/construction/UISettings.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::DevClearConsoleSignal)
FOX_TYPE(fox::battle::DevGetPlayerList)
FOX_TYPE(fox::battle::UISettings)
