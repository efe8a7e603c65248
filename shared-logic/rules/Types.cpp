// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/rules/ISharedLogic.h"

FOX_TYPE(fox::shared::ISharedLogic)
