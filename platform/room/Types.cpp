// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "platform/room/IRoomClient.h"
#include "runtime/Object.h"

FOX_TYPE(fox::platform::room::IRoomClient)
