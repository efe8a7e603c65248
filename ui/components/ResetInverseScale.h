#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::ui {

// Cancels its parents' mirroring: each axis whose world scale is negative is flipped once.
class ResetInverseScale : public engine::MonoBehaviour {
    FOX_CLASS(ResetInverseScale, "Tools.UI.ResetInverseScale", engine::MonoBehaviour)
public:
    void Start() override {
        const engine::Vector3 world = transform()->lossyScale();
        engine::Vector3 local = transform()->localScale();
        if (world.x < 0) local.x = -local.x;
        if (world.y < 0) local.y = -local.y;
        if (world.z < 0) local.z = -local.z;
        transform()->set_localScale(local);
    }
};

}  // namespace fox::ui
