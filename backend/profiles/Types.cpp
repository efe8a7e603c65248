// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/profiles/IProfileStorageCallback.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::IProfileStorageCallback)
