#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"

namespace fox::ui {

// A view over one image.
class ImageView : public core::View {
    FOX_CLASS(ImageView, "ImageView", core::View)
public:
    engine::Ref<engine::Image> _image;

    engine::Image* Image() const { return _image.get(); }

    // The image on the same object, else the first one below it (inactive ones included).
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_image); }
};

}  // namespace fox::ui
