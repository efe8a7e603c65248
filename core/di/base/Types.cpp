// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/di/base/IInitable.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::IInitable)
