// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/config/PickableInputData.h"
#include "core/config/SingletonScriptableObjectBase.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::PickableInputData)
FOX_TYPE(fox::core::SingletonScriptableObjectBase)
