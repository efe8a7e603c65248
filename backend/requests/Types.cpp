// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/requests/IRequestQueue.h"
#include "backend/requests/RequestQueueItem.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::IRequestQueue)
FOX_TYPE(fox::backend::RequestQueueItem)
