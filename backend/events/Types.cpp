// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/events/CloseNotificationSignal.h"
#include "backend/events/NoInternetSignal.h"
#include "backend/events/UpdateClientSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::CloseNotificationSignal)
FOX_TYPE(fox::backend::NoInternetSignal)
FOX_TYPE(fox::backend::UpdateClientSignal)
