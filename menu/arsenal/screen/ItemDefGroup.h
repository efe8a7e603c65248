/*
 * Gathers an item's definitions into one object with a field per kind, and lists those fields for
 * the data group macro together with whether each may be null. Code that reads the group can use
 * Def directly but has to test every other field first.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemMaterialDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"

namespace fox::menu {

// The definitions of one item gathered by kind (ItemClientExtensions::GetDefinitionsGroup). Only the
// item definition itself must be there: an item lacks the kinds its group does not use.
class ItemDefGroup final : public rt::Object, public shared::protocol::IDefGroup {
    FOX_CLASS(ItemDefGroup, "MainMenu.Arsenal.ItemDefGroup", rt::Object, shared::protocol::IDefGroup)
public:
    // The one field listed below without CanBeNull.
    std::shared_ptr<shared::protocol::ItemDef> Def;
    std::shared_ptr<shared::ItemNameDef> NameDef;
    std::shared_ptr<shared::ItemVisualNameDef> VisualNameDef;
    std::shared_ptr<shared::ItemGroupDef> GroupDef;
    // From here the field hides the type of the same name inside the class, so the type has to be
    // written with its shared:: prefix.
    std::shared_ptr<shared::ItemIconDef> ItemIconDef;
    std::shared_ptr<shared::ItemPrefabDef> ItemPrefabDef;
    std::shared_ptr<shared::ItemMaterialDef> ItemMaterialDef;
    std::shared_ptr<shared::ItemUpgradeDef> ItemUpgradeDef;
    std::shared_ptr<shared::ItemRarityDef> ItemRarityDef;
    std::shared_ptr<shared::ItemReferenceDef> ItemReferenceDef;
    // Keep this list in step with the fields above. A new kind that some items lack needs an entry
    // with CanBeNull, or the group would treat it as required.
    FOX_DATA_GROUP(ItemDefGroup, FOX_GROUP_FIELD(Def), FOX_GROUP_FIELD(NameDef, CanBeNull),
                   FOX_GROUP_FIELD(VisualNameDef, CanBeNull), FOX_GROUP_FIELD(GroupDef, CanBeNull),
                   FOX_GROUP_FIELD(ItemIconDef, CanBeNull), FOX_GROUP_FIELD(ItemPrefabDef, CanBeNull),
                   FOX_GROUP_FIELD(ItemMaterialDef, CanBeNull), FOX_GROUP_FIELD(ItemUpgradeDef, CanBeNull),
                   FOX_GROUP_FIELD(ItemRarityDef, CanBeNull), FOX_GROUP_FIELD(ItemReferenceDef, CanBeNull))
};

}  // namespace fox::menu
