/*
 * Passes a fill amount on to the Image component that Start finds on the same object.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "ui/components/IFilledElement.h"

namespace fox::ui {

// Fills the image on its object.
class FilledImage : public engine::MonoBehaviour, public IFilledElement {
    FOX_CLASS(FilledImage, "Tools.UI.FilledImage", engine::MonoBehaviour, IFilledElement)
public:
    engine::Ref<engine::Image> Image;

    // Does nothing while Image is empty, and passes the amount on without clamping it here.
    void SetFill(float fill) override {
        if (Image) Image->set_fillAmount(fill);
    }
    void Start() override { Image = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }
};

}  // namespace fox::ui
