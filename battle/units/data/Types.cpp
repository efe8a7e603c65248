// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/units/data/AnimatorsData.h"
#include "battle/units/data/CharacterControllerData.h"
#include "battle/units/data/CrouchData.h"
#include "battle/units/data/MovementDataGroup.h"
#include "battle/units/data/RigidBodyData.h"
#include "battle/units/data/ShakeDataGroup.h"
#include "battle/units/data/UnitMovementAnimatorDataGroup.h"
#include "battle/units/data/UnitMovementCCDataGroup.h"
#include "battle/units/data/UnitMovementDataGroup.h"
#include "runtime/Object.h"

// These lines pair one to one with the nine data headers included above. A further class of this
// kind needs both its include and its line here, with the full name spelled out because the lines
// stand outside any namespace.
FOX_TYPE(fox::battle::AnimatorsData)
FOX_TYPE(fox::battle::CharacterControllerData)
FOX_TYPE(fox::battle::CrouchData)
FOX_TYPE(fox::battle::MovementDataGroup)
FOX_TYPE(fox::battle::RigidBodyData)
FOX_TYPE(fox::battle::ShakeDataGroup)
FOX_TYPE(fox::battle::UnitMovementAnimatorDataGroup)
FOX_TYPE(fox::battle::UnitMovementCCDataGroup)
FOX_TYPE(fox::battle::UnitMovementDataGroup)
