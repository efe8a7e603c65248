// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/scene/CameraChangePositionSignal.h"
#include "menu/scene/CameraLookAtSignal.h"
#include "menu/scene/ISceneResourcesConfig.h"
#include "menu/scene/MenuCameraRigView.h"
#include "menu/scene/MenuCameraSettings.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::CameraChangePositionSignal)
FOX_TYPE(fox::menu::CameraLookAtSignal)
FOX_TYPE(fox::menu::ISceneResourcesConfig)
FOX_TYPE(fox::menu::MenuCameraRigView)
FOX_TYPE(fox::menu::MenuCameraSettings)
