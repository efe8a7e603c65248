#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::ui::canvasmanager {

// Marks the scene's main camera; interface canvases draw through its engine camera.
class MainCamera final : public engine::MonoBehaviour {
    FOX_CLASS(MainCamera, "QM.UI.MainCamera", engine::MonoBehaviour)
public:
    engine::Camera* Camera() const {
        return gameObject() ? gameObject()->GetComponent<engine::Camera>() : nullptr;
    }
};

}  // namespace fox::ui::canvasmanager
