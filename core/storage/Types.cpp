// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/storage/IStorage.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::IStorage)
