// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/weapons/DamagableUtilsDataGroup.h"
#include "battle/common/weapons/DamageViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::weapons::CriticalPointView)
FOX_TYPE(fox::battle::weapons::DamagableUtilsDataGroup)
FOX_TYPE(fox::battle::weapons::SurfaceView)
