// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/items/ItemNames.h"
#include "match-network/items/ItemRestDefScriptableObject.h"
#include "match-network/items/ItemToCaseMapProviderData.h"
#include "match-network/items/LoadedResource.h"
#include "match-network/items/Position.h"
#include "match-network/items/TotalRPData.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::ItemNames)
FOX_TYPE(fox::matchnet::ItemRestDefScriptableObject)
FOX_TYPE(fox::matchnet::ItemToCaseMapProviderData)
FOX_TYPE(fox::matchnet::LoadedResource)
FOX_TYPE(fox::matchnet::Position)
FOX_TYPE(fox::matchnet::TotalRPData)
