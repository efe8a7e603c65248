#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RawImage.h"

namespace fox::ui {

// A view over one raw image.
class RawImageView : public core::View {
    FOX_CLASS(RawImageView, "RawImageView", core::View)
public:
    engine::Ref<engine::RawImage> _image;

    engine::RawImage* Image() const { return _image.get(); }

    // The raw image on the same object, else the first one below it (inactive ones included).
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_image); }
};

}  // namespace fox::ui
