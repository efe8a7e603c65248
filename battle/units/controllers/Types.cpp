// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/units/controllers/IDataGroupController.h"
#include "battle/units/controllers/INeedShutDown.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::IDataGroupController)
FOX_TYPE(fox::battle::INeedShutDown)
