// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/items/ArsenalItemState.h"
#include "match-network/items/ArsenalProcessorData.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/DefinitionsContextData.h"
#include "match-network/items/ItemNames.h"
#include "match-network/items/ItemRestDefScriptableObject.h"
#include "match-network/items/ItemToCaseMapProviderData.h"
#include "match-network/items/KeysData.h"
#include "match-network/items/LeaguesData.h"
#include "match-network/items/LoadedResource.h"
#include "match-network/items/Position.h"
#include "match-network/items/PreviewedItemData.h"
#include "match-network/items/PreviewedUpgradeProcessItemData.h"
#include "match-network/items/RenderResult.h"
#include "match-network/items/SelectedBodySlotData.h"
#include "match-network/items/SelectedSlotData.h"
#include "match-network/items/SelectedUpgradeData.h"
#include "match-network/items/TotalRPData.h"
#include "runtime/Object.h"

// Every header included above has one matching FOX_TYPE line here, in the same alphabetical order,
// which makes a forgotten entry easy to spot. A class that uses FOX_CLASS in its header, as
// TotalRPData does, is paired with a FOX_TYPE line in a source file. UpgradeSettings has that line
// in its own .cpp and so does not appear here, while the plain structs UpgradeConstructData and
// WeaponConstructData use neither macro. The names are fully qualified because these lines stand
// outside any namespace.
FOX_TYPE(fox::matchnet::ArsenalItemState)
FOX_TYPE(fox::matchnet::ArsenalProcessorData)
FOX_TYPE(fox::matchnet::ClientContextDataGroup)
FOX_TYPE(fox::matchnet::DefinitionsContextData)
FOX_TYPE(fox::matchnet::ItemNames)
FOX_TYPE(fox::matchnet::ItemRestDefScriptableObject)
FOX_TYPE(fox::matchnet::ItemToCaseMapProviderData)
FOX_TYPE(fox::matchnet::KeysData)
FOX_TYPE(fox::matchnet::LeaguesData)
FOX_TYPE(fox::matchnet::LoadedResource)
FOX_TYPE(fox::matchnet::Position)
FOX_TYPE(fox::matchnet::PreviewedItemData)
FOX_TYPE(fox::matchnet::PreviewedUpgradeProcessItemData)
FOX_TYPE(fox::matchnet::RenderResult)
FOX_TYPE(fox::matchnet::SelectedBodySlotData)
FOX_TYPE(fox::matchnet::SelectedSlotData)
FOX_TYPE(fox::matchnet::SelectedUpgradeData)
FOX_TYPE(fox::matchnet::TotalRPData)
