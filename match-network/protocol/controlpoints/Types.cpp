// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "match-network/protocol/controlpoints/IStateDescriptor.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::protocol::IControlPointStateDescriptor)
FOX_TYPE(fox::matchnet::protocol::IStateDescriptor)
