// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/utils/IPlayerIdProvider.h"
#include "backend/utils/ITimeProvider.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::IPlayerIdProvider)
FOX_TYPE(fox::backend::ITimeProvider)
