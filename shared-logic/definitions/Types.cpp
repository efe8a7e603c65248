// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/definitions/IClientConfigDef.h"
#include "shared-logic/definitions/IGameDefinitions.h"
#include "shared-logic/definitions/INetworkDef.h"

FOX_TYPE(fox::shared::protocol::IClientConfigDef)
FOX_TYPE(fox::shared::protocol::INetworkDef)
FOX_TYPE(fox::shared::IGameDefinitions)
