// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/cameras/CameraSettingsRecords.h"
#include "battle/common/cameras/IVirtualCamera.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::cameras::CameraShakeSettings)
FOX_TYPE(fox::battle::cameras::IVirtualCamera)
FOX_TYPE(fox::battle::cameras::SceneCameraSettings)
