// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/signals/IFireSignal.h"
#include "core/signals/ISignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::IFireSignal)
FOX_TYPE(fox::core::ISignal)
