// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/aim/crosshair/CrossHairSettings.h"
#include "battle/aim/crosshair/CrossHairSignals.h"
#include "battle/aim/crosshair/PlayerDataGroup.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::aim::CrossHairSettings)
FOX_TYPE(fox::battle::aim::GrenadeTimerUpdateSignal)
FOX_TYPE(fox::battle::aim::PlayerDataGroup)
