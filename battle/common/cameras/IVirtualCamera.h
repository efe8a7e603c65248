#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"

namespace fox::battle::cameras {

// A view that owns one virtual camera of the scene's camera rigs.
class IVirtualCamera {
    FOX_INTERFACE(IVirtualCamera, "GamePlay.Cameras.IVirtualCamera")
public:
    virtual engine::VirtualCamera* VirtualCamera() const = 0;
    virtual void SetFollow(engine::Transform* target) = 0;
    virtual void SetLookAt(engine::Transform* target) = 0;
    virtual void SetLookAndFollow(engine::Transform* target) = 0;
};

}  // namespace fox::battle::cameras
