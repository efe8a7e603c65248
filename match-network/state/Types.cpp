// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/state/GameStartedSignal.h"
#include "match-network/state/ISnapshotReceiver.h"
#include "match-network/state/MapSpawnGroupsProvider.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::GameStartedSignal)
FOX_TYPE(fox::matchnet::ISnapshotReceiver)
FOX_TYPE(fox::matchnet::MapSpawnGroupsProvider)
FOX_TYPE(fox::matchnet::StartTimeDefinedSignal)
