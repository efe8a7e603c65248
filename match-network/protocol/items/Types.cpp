// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/protocol/items/ConstructionLayer.h"
#include "match-network/protocol/items/EquipmentsInventoryData.h"
#include "match-network/protocol/items/ItemConfigBase.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/items/ItemDefaultUpgradesConfig.h"
#include "match-network/protocol/items/ItemTestConfig.h"
#include "match-network/protocol/items/PreviewedBodyPartData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/items/SelectedEquipmentSharedData.h"
#include "runtime/Object.h"

FOX_TYPE(fox::protocol::ConstructionLayer)
FOX_TYPE(fox::protocol::EquipmentsInventoryData)
FOX_TYPE(fox::protocol::ItemConfigBase)
FOX_TYPE(fox::protocol::ItemConfigsContainer)
FOX_TYPE(fox::protocol::ItemDefaultUpgradesConfig)
FOX_TYPE(fox::protocol::ItemTestConfig)
FOX_TYPE(fox::protocol::PreviewedBodyPartData)
FOX_TYPE(fox::protocol::SelectedEquipmentData)
FOX_TYPE(fox::protocol::SelectedEquipmentSharedData)
