/*
 * Gives a weapon's definitions as one pointer for each kind. Unlike the data groups beside it, it
 * is an IDefGroup over definition records, not over a unit's components, and it carries no IdData.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGlowDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemMovementDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"

namespace fox::matchnet::protocol {

// The definitions of one weapon item by kind, built once over its definitions. Only sniper rifles and
// scopes have an augment definition: a gun without one still has its group.
class GunDefGroup : public rt::Object, public shared::protocol::IDefGroup {
    FOX_CLASS(GunDefGroup, "GamePlay.Weapons.GunDefGroup", rt::Object, shared::protocol::IDefGroup)
public:
    std::shared_ptr<shared::ItemShootDef> ShootDef;
    std::shared_ptr<shared::ItemGroupDef> GroupDef;
    std::shared_ptr<shared::ItemDamageDef> DamageDef;
    std::shared_ptr<shared::ItemSpreadDef> SpreadDef;
    std::shared_ptr<shared::ItemAimingDef> AimingDef;
    // Null for a gun that has no augment definition, so code has to test it before use.
    std::shared_ptr<shared::ItemAugmentDef> AugmentDef;
    std::shared_ptr<shared::ItemGlowDef> GlowDef;
    std::shared_ptr<shared::ItemMovementDef> MovementDef;
    // A new kind of definition needs both a member above and an entry here. CanBeNull stands on
    // AugmentDef alone: it is what lets a gun without an augment still have its group, while the
    // other kinds are not marked as optional.
    FOX_DATA_GROUP(GunDefGroup, FOX_GROUP_FIELD(ShootDef), FOX_GROUP_FIELD(GroupDef),
                   FOX_GROUP_FIELD(DamageDef), FOX_GROUP_FIELD(SpreadDef), FOX_GROUP_FIELD(AimingDef),
                   FOX_GROUP_FIELD(AugmentDef, CanBeNull), FOX_GROUP_FIELD(GlowDef),
                   FOX_GROUP_FIELD(MovementDef))
};

}  // namespace fox::matchnet::protocol
