// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/signals/listeners/CreateListenerSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::CreateListenerSignal)
FOX_TYPE(fox::core::CreateSimpleSignalListener)
FOX_TYPE(fox::core::KillListenerSignal)
