// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/protocol/items/ConstructionLayer.h"
#include "match-network/protocol/items/EquipmentsInventoryData.h"
#include "match-network/protocol/items/ItemConfigBase.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/items/ItemDefaultUpgradesConfig.h"
#include "match-network/protocol/items/ItemTestConfig.h"
#include "match-network/protocol/items/PreviewedBodyPartData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "runtime/Object.h"

// Gives classes that are otherwise complete in their headers their FOX_TYPE line, the counterpart
// of the FOX_CLASS in the class body. A class with its own .cpp carries the line there, as
// WeaponConstructData does. ConstructionLayer is listed here although its GetHashCode body stands
// in WeaponConstructData.cpp.
FOX_TYPE(fox::matchnet::protocol::ConstructionLayer)
FOX_TYPE(fox::matchnet::protocol::EquipmentsInventoryData)
FOX_TYPE(fox::matchnet::protocol::ItemConfigBase)
FOX_TYPE(fox::matchnet::protocol::ItemConfigsContainer)
FOX_TYPE(fox::matchnet::protocol::ItemDefaultUpgradesConfig)
FOX_TYPE(fox::matchnet::protocol::ItemTestConfig)
FOX_TYPE(fox::matchnet::protocol::PreviewedBodyPartData)
FOX_TYPE(fox::matchnet::protocol::SelectedEquipmentData)
