// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/weapons/ShootViews.h"
#include "battle/weapons/auto-shoot/AutoShootDataGroup.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::weapons::AutoShootDataGroup)
