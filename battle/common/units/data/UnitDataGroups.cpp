/*
 * Registers the battle's eleven unit data groups with DataGroupGetter, one call per group type.
 * The group headers are included here and not in the matching header, so a caller of the function
 * does not pull them in.
 */
#include "battle/common/units/data/UnitDataGroups.h"

#include "battle/common/units/data/AnimatorDataGroup.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "battle/common/units/data/ShakeDataGroup.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/common/units/data/UnitMovementAnimatorDataGroup.h"
#include "battle/common/units/data/UnitMovementCCDataGroup.h"
#include "battle/common/units/data/UnitMovementDataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle {

// A new group needs both its header above and a line here. Groups built on DataGroup and those
// built directly on IDataGroup are registered in the same way.
void RegisterUnitDataGroups() {
    using matchnet::protocol::DataGroupGetter;
    DataGroupGetter::Register<MovementDataGroup>();
    DataGroupGetter::Register<UnitMovementCCDataGroup>();
    DataGroupGetter::Register<UnitMovementDataGroup>();
    DataGroupGetter::Register<UnitMovementAnimatorDataGroup>();
    DataGroupGetter::Register<ShakeDataGroup>();
    DataGroupGetter::Register<BodyEquipmentDataGroup>();
    DataGroupGetter::Register<MeleeDataGroup>();
    DataGroupGetter::Register<DeathAgentDataGroup>();
    DataGroupGetter::Register<PositionAgentDataGroup>();
    DataGroupGetter::Register<MovementAnimationSyncDataGroup>();
    DataGroupGetter::Register<AnimatorDataGroup>();
}

}  // namespace fox::battle
