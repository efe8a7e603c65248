// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "platform/store/IStorePurchasing.h"
#include "runtime/Object.h"

FOX_TYPE(fox::platform::store::IStorePurchasing)
