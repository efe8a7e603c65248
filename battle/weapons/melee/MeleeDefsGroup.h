#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemMeleeDef.h"

namespace fox::battle::weapons {

// The definitions of a melee weapon: an item is one when its definitions make this group.
class MeleeDefsGroup final : public rt::Object, public shared::protocol::IDefGroup {
    FOX_CLASS(MeleeDefsGroup, "GamePlay.Melee.MeleeDefsGroup", rt::Object, shared::protocol::IDefGroup)
public:
    std::shared_ptr<shared::ItemMeleeDef> MeleeDef;
    std::shared_ptr<shared::ItemDamageDef> DamageDef;
    FOX_DATA_GROUP(MeleeDefsGroup, FOX_GROUP_FIELD(MeleeDef), FOX_GROUP_FIELD(DamageDef))
};

}  // namespace fox::battle::weapons
