#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Scales a plane so that it exactly fills a camera's view at the plane's distance. Without a
// camera it takes its parent's; with neither it reports the fault and switches itself off.
class CameraSizedPlane final : public engine::MonoBehaviour {
    FOX_CLASS(CameraSizedPlane, "CorvidLib.Utils.CameraSizedPlane", engine::MonoBehaviour)
public:
    void SetCamera(engine::Camera* camera) { _camera = engine::Ref<engine::Camera>(camera); }

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace fox::core
