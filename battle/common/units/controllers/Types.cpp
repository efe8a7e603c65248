// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/units/controllers/IDataGroupController.h"
#include "battle/common/units/controllers/INeedShutDown.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::IDataGroupController)
FOX_TYPE(fox::battle::INeedShutDown)
