// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/views/ReloadGunAnimatorSignal.h"
#include "match-network/views/SpeedProvider.h"
#include "match-network/views/SyncSettings.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::ReloadGunAnimatorSignal)
FOX_TYPE(fox::matchnet::SyncSettings)
