#pragma once

#include "engine/ui/Image.h"

namespace fox::ui {

// The interface's own nine-slice image: an image drawn sliced from its creation on.
class SlicedImage final : public engine::Image {
    FOX_CLASS(SlicedImage, "SlicedImage", engine::Image)
public:
    SlicedImage() { set_type(Type::Sliced); }
};

}  // namespace fox::ui
