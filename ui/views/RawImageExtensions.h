#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RawImage.h"

namespace fox::ui {

struct RawImageExtensions {
    // Fits the image into its parent's rectangle, less `padding` (a share of it), keeping the texture's
    // aspect; an image turned a quarter takes the parent's height as its width. Answers the image's size.
    static engine::Vector2 SizeToParent(engine::RawImage* image, float padding);
};

}  // namespace fox::ui
