#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

namespace fox::ui {

// Makes the image on its object ignore presses on pixels more transparent than the threshold.
class ImageAlphaHit : public engine::MonoBehaviour {
    FOX_CLASS(ImageAlphaHit, "Tools.UI.ImageAlphaHit", engine::MonoBehaviour)
public:
    float AlphaThreshold = 0.5f;

    void Start() override {
        if (auto* image = GetComponent<engine::Image>())
            image->set_alphaHitTestMinimumThreshold(AlphaThreshold);
    }
};

}  // namespace fox::ui
