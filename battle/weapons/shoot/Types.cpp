// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/weapons/RaycastRootView.h"
#include "battle/weapons/shoot/ShootAnalyticsSignal.h"
#include "battle/weapons/shoot/ShootDataGroup.h"
#include "battle/weapons/shoot/ShotRandom.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::weapons::ShootAnalyticsSignal)
FOX_TYPE(fox::battle::weapons::ShootDataGroup)
FOX_TYPE(fox::battle::weapons::ShotRandom)
