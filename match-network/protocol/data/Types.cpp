// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/protocol/data/IClientInfo.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::match::IClientInfo)
