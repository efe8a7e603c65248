#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "menu/scene/CameraChangePositionSignal.h"
#include "runtime/Object.h"

namespace fox::menu {

// Sends the menu camera to look at a world point with a rotation (the upgrade framing).
struct CameraLookAtSignal {
    FOX_STRUCT(CameraLookAtSignal, "MainMenu.Camera.CameraLookAtSignal")
    CameraPositionType Type = CameraPositionType::Upgrade;
    engine::Vector3 ViewPoint;
    engine::Quaternion CameraRotation = engine::Quaternion::identity;
};

}  // namespace fox::menu
