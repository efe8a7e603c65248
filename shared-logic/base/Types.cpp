// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/base/IScheduledActionCaller.h"
#include "shared-logic/base/ISharedLogicModule.h"

FOX_TYPE(fox::shared::IScheduledActionCaller)
FOX_TYPE(fox::shared::ISharedLogicModule)
