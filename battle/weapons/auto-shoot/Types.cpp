// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/weapons/ShootViews.h"
#include "battle/weapons/auto-shoot/AutoShootDataGroup.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::weapons::AutoShootDataGroup)
FOX_TYPE(fox::battle::weapons::ShootButtonView)
FOX_TYPE(fox::battle::weapons::ShootCanvasView)
FOX_TYPE(fox::battle::weapons::ShootClickSignal)
FOX_TYPE(fox::battle::weapons::ShootLeftCanvasView)
