#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "ui/components/IColoredElement.h"

namespace fox::ui {

// Colours the image on its object (calls before its first frame do nothing).
class ColoredImage : public engine::MonoBehaviour, public IColoredElement {
    FOX_CLASS(ColoredImage, "Tools.UI.ColoredImage", engine::MonoBehaviour, IColoredElement)
public:
    engine::Ref<engine::Image> Image;

    void SetColor(engine::Color color) override {
        if (Image) Image->set_color(color);
    }
    void Start() override { Image = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }
};

}  // namespace fox::ui
