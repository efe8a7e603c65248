// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/signals/ISignal.h"
#include "match-network/protocol/signals/ActivationData.h"
#include "match-network/protocol/signals/IDamageStatistics.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "match-network/protocol/signals/UnitControlPointSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::protocol::ActivationData)
FOX_TYPE(fox::matchnet::protocol::IDamageStatistics)
FOX_TYPE(fox::matchnet::protocol::INetworkSignal)
FOX_TYPE(fox::matchnet::protocol::UnitControlPointSignal)
