#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

// Puts its object back on its parent's origin, unturned, each time it is enabled.
class ResetTransformOnEnable final : public engine::MonoBehaviour {
    FOX_CLASS(ResetTransformOnEnable, "ResetTransformOnEnable", engine::MonoBehaviour)
public:
    void OnEnable() override {
        transform()->set_localRotation(engine::Quaternion::identity);
        transform()->set_localPosition(engine::Vector3::zero);
    }
};

}  // namespace fox::scenescripts
