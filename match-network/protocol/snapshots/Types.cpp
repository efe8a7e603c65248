// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/protocol/snapshots/ISnapshot.h"
#include "match-network/protocol/snapshots/StatisticsData.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::protocol::ISnapshot)
FOX_TYPE(fox::matchnet::protocol::StatisticsData)
