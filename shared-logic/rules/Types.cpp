// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "shared-logic/rules/ISharedLogic.h"
#include "runtime/Object.h"

FOX_TYPE(fox::shared::ISharedLogic)
