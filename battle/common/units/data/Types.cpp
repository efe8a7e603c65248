// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/units/data/AnimatorDataGroup.h"
#include "battle/common/units/data/CrouchData.h"
#include "battle/common/units/data/DataWrappers.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "battle/common/units/data/RigidBodyData.h"
#include "battle/common/units/data/ShakeDataGroup.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/common/units/data/UnitMovementAnimatorDataGroup.h"
#include "battle/common/units/data/UnitMovementCCDataGroup.h"
#include "battle/common/units/data/UnitMovementDataGroup.h"
#include "battle/common/units/data/UnitRecords.h"
#include "runtime/Object.h"

// Gives each listed class its FOX_TYPE entry, in alphabetical order, with the headers above
// supplying the class definitions. Types are compared by address elsewhere: AnimatorOf matches a
// held object's type against that of AnimatorHandle, and DataContainer uses the type's address as
// its map key, so both rely on a class having one type object. Handles, records, wrappers and
// groups are listed alike, and so is UnitModelConstructorData, which is declared with FOX_STRUCT
// instead of FOX_CLASS. BodyPartConstructionData declares neither macro and has no entry.
// DataContainer has its entry in its own .cpp and is therefore absent here.
FOX_TYPE(fox::battle::AnimatorDataGroup)
FOX_TYPE(fox::battle::AnimatorHandle)
FOX_TYPE(fox::battle::BodyEquipmentDataGroup)
FOX_TYPE(fox::battle::BotItems)
FOX_TYPE(fox::battle::BotSelectedConfigData)
FOX_TYPE(fox::battle::CharacterControllerHandle)
FOX_TYPE(fox::battle::CrouchData)
FOX_TYPE(fox::battle::DeathAgentDataGroup)
FOX_TYPE(fox::battle::DeathDataWrapper)
FOX_TYPE(fox::battle::DriverDataWrapper)
FOX_TYPE(fox::battle::GroundDataWrapper)
FOX_TYPE(fox::battle::HealthDataWrapper)
FOX_TYPE(fox::battle::IDataWrapper)
FOX_TYPE(fox::battle::IdDataWrapper)
FOX_TYPE(fox::battle::ImmortalityDataWrapper)
FOX_TYPE(fox::battle::LabelDataWrapper)
FOX_TYPE(fox::battle::LocalDataWrapper)
FOX_TYPE(fox::battle::LookRotationDataWrapper)
FOX_TYPE(fox::battle::MaxHealthDataWrapper)
FOX_TYPE(fox::battle::MeleeDataGroup)
FOX_TYPE(fox::battle::MiniMapData)
FOX_TYPE(fox::battle::MoveDataWrapper)
FOX_TYPE(fox::battle::MovementAnimationSyncDataGroup)
FOX_TYPE(fox::battle::MovementDataGroup)
FOX_TYPE(fox::battle::NetworkPlayerDataWrapper)
FOX_TYPE(fox::battle::NewVisibilityData)
FOX_TYPE(fox::battle::OwnerDataWrapper)
FOX_TYPE(fox::battle::PositionAgentDataGroup)
FOX_TYPE(fox::battle::RigidBodyData)
FOX_TYPE(fox::battle::ShakeDataGroup)
FOX_TYPE(fox::battle::ShootDataWrapper)
FOX_TYPE(fox::battle::StateDataWrapper)
FOX_TYPE(fox::battle::TeamDataWrapper)
FOX_TYPE(fox::battle::TransformData)
FOX_TYPE(fox::battle::UnitDataWrapper)
FOX_TYPE(fox::battle::UnitModelConstructorData)
FOX_TYPE(fox::battle::UnitMovementAnimatorDataGroup)
FOX_TYPE(fox::battle::UnitMovementCCDataGroup)
FOX_TYPE(fox::battle::UnitMovementDataGroup)
FOX_TYPE(fox::battle::UnitViewData)
