// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "platform/ads/IAdvertNetwork.h"
#include "runtime/Object.h"

FOX_TYPE(fox::platform::ads::IAdvertNetwork)
