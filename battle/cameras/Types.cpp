// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/cameras/FirstPersonMarkers.h"
#include "battle/common/cameras/IVirtualCamera.h"
#include "battle/common/signals/CameraSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::cameras::FPSHandsViewXRotation)
FOX_TYPE(fox::battle::cameras::FPSHandsViewYRotation)
FOX_TYPE(fox::battle::cameras::WeaponTargetMonoData)
