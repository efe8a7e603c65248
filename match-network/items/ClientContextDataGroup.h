/*
 * Gathers the client's records behind one object, so that a query can take a single argument. The
 * fields are shared pointers and null until something fills them, so a reader has to allow for
 * null. ClientDataUtils reads the inventory, the selected set and the previewed body part through
 * it: a null in the first two is an error there, a null in the third means no preview.
 */
#pragma once

#include <memory>

#include "match-network/items/ArsenalItemStateData.h"
#include "match-network/items/AvatarsData.h"
#include "match-network/items/DefinitionsContextData.h"
#include "match-network/items/ItemToCaseMapProviderData.h"
#include "match-network/items/KeysData.h"
#include "match-network/items/LeaguesData.h"
#include "match-network/items/PreviewedItemData.h"
#include "match-network/items/PreviewedUpgradeProcessItemData.h"
#include "match-network/items/SelectedBodySlotData.h"
#include "match-network/items/SelectedSlotData.h"
#include "match-network/items/SelectedUpgradeData.h"
#include "match-network/items/TotalRPData.h"
#include "match-network/protocol/items/PreviewedBodyPartData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/GameModeData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/InventorySharedData.h"

namespace fox::matchnet {

// The menu's one view of the client's data: the live inventory of the rules, the equipment set the
// arsenal shows, what the player is looking at in the arsenal and the definitions. Built once per run
// over the client's composite (the menu's ClientContextDataContextService) and read from the core
// context or by injection.
class ClientContextDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(ClientContextDataGroup, "GamePlay.Items.ClientContextDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    // Inside the class a field hides the type of the same name, which is why the types here are
    // written with their namespace. ClientDataUtils throws rt::NullReferenceException when this
    // record or its Inventory is null.
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    // Three links lead to the worn entries: this record, its EquipmentItemDataGroup and that
    // group's EquipmentData. ClientDataUtils throws when one of them is null.
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentSharedData;
    std::shared_ptr<matchnet::PreviewedItemData> PreviewedItemData;
    std::shared_ptr<matchnet::PreviewedUpgradeProcessItemData> PreviewedUpgradeProcessItemData;
    // Null, or a record without an item, leaves the equipped parts shown as they are.
    std::shared_ptr<matchnet::protocol::PreviewedBodyPartData> PreviewedBodyPartData;
    std::shared_ptr<matchnet::DefinitionsContextData> DefinitionsContextData;
    std::shared_ptr<matchnet::SelectedSlotData> SelectedSlotData;
    std::shared_ptr<matchnet::SelectedBodySlotData> SelectedBodySlotData;
    std::shared_ptr<matchnet::SelectedUpgradeData> SelectedUpgradeData;
    std::shared_ptr<matchnet::AvatarsData> AvatarsData;
    std::shared_ptr<matchnet::LeaguesData> LeaguesData;
    std::shared_ptr<shared::protocol::ExperienceData> ExperienceData;
    std::shared_ptr<matchnet::KeysData> KeysData;
    std::shared_ptr<matchnet::ArsenalItemStateData> ArsenalItemStateData;
    std::shared_ptr<shared::protocol::GameModeData> GameModeData;
    std::shared_ptr<matchnet::TotalRPData> TotalRPData;
    std::shared_ptr<matchnet::ItemToCaseMapProviderData> ItemToCaseMapProviderData;
    // Names the seventeen fields in the order of their declarations. A field added above has to be
    // added here too, or the group's field list will not contain it.
    FOX_DATA_GROUP(ClientContextDataGroup, FOX_GROUP_FIELD(InventorySharedData),
                   FOX_GROUP_FIELD(SelectedEquipmentSharedData), FOX_GROUP_FIELD(PreviewedItemData),
                   FOX_GROUP_FIELD(PreviewedUpgradeProcessItemData), FOX_GROUP_FIELD(PreviewedBodyPartData),
                   FOX_GROUP_FIELD(DefinitionsContextData), FOX_GROUP_FIELD(SelectedSlotData),
                   FOX_GROUP_FIELD(SelectedBodySlotData), FOX_GROUP_FIELD(SelectedUpgradeData),
                   FOX_GROUP_FIELD(AvatarsData), FOX_GROUP_FIELD(LeaguesData),
                   FOX_GROUP_FIELD(ExperienceData), FOX_GROUP_FIELD(KeysData),
                   FOX_GROUP_FIELD(ArsenalItemStateData), FOX_GROUP_FIELD(GameModeData),
                   FOX_GROUP_FIELD(TotalRPData), FOX_GROUP_FIELD(ItemToCaseMapProviderData))
};

}  // namespace fox::matchnet
