#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"

namespace fox::menu {

// The definitions of one case item the case service sells and shows, taken as one group: a case
// lacking any of them is not sold.
class CaseDefDataGroup final : public rt::Object, public shared::protocol::IDefGroup {
    FOX_CLASS(CaseDefDataGroup, "Menu.Features.Cases.CaseDefDataGroup", rt::Object,
              shared::protocol::IDefGroup)
public:
    std::shared_ptr<shared::protocol::ItemDef> ItemDef;
    std::shared_ptr<shared::ItemCaseDef> ItemCaseDef;
    std::shared_ptr<shared::ItemCurrencyDef> ItemCurrencyDef;
    std::shared_ptr<shared::ItemVisualNameDef> ItemVisualNameDef;
    FOX_DATA_GROUP(CaseDefDataGroup, FOX_GROUP_FIELD(ItemDef), FOX_GROUP_FIELD(ItemCaseDef),
                   FOX_GROUP_FIELD(ItemCurrencyDef), FOX_GROUP_FIELD(ItemVisualNameDef))
};

}  // namespace fox::menu
