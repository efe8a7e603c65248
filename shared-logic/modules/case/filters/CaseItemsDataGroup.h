#pragma once

#include <memory>
#include <string>

#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/CellsItemCostDef.h"
#include "shared-logic/definitions/records/IsCaseItemDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"
#include "shared-logic/definitions/records/ItemLevelMaxDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"

namespace fox::shared {

// A candidate reward of a case cell: the definitions of one item (at one level) that the item filters
// read. Any of them may be absent.
struct CaseItemsDataGroup {
    std::shared_ptr<IsCaseItemDef> IsItemCaseDef;
    std::shared_ptr<shared::ItemNameDef> ItemNameDef;
    std::shared_ptr<shared::ItemGroupDef> ItemGroupDef;
    std::shared_ptr<shared::ItemRarityDef> ItemRarityDef;
    std::shared_ptr<shared::CellsItemCostDef> CellsItemCostDef;
    std::shared_ptr<shared::ItemLevelLockDef> ItemLevelLockDef;
    std::shared_ptr<shared::ItemLevelMaxDef> ItemLevelMaxDef;

    static std::shared_ptr<CaseItemsDataGroup> Of(const shared::protocol::ItemDefinitionData& definitions) {
        auto group = std::make_shared<CaseItemsDataGroup>();
        group->IsItemCaseDef = definitions.Get<IsCaseItemDef>();
        group->ItemNameDef = definitions.Get<shared::ItemNameDef>();
        group->ItemGroupDef = definitions.Get<shared::ItemGroupDef>();
        group->ItemRarityDef = definitions.Get<shared::ItemRarityDef>();
        group->CellsItemCostDef = definitions.Get<shared::CellsItemCostDef>();
        group->ItemLevelLockDef = definitions.Get<shared::ItemLevelLockDef>();
        group->ItemLevelMaxDef = definitions.Get<shared::ItemLevelMaxDef>();
        return group;
    }

    // The item's name, empty without a name record.
    std::string Name() const {
        return ItemNameDef ? ItemNameDef->Name.ValueOr(std::string()) : std::string();
    }
};

}  // namespace fox::shared
