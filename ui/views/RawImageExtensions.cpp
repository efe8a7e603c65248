/*
 * Sizes a raw image to the largest rectangle of its texture's shape that fits inside its parent,
 * once a padding share is taken off. The pixel size comes from the texture or, failing that, the
 * render texture, and only its ratio counts.
 */
#include "ui/views/RawImageExtensions.h"

#include <cmath>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

namespace {

engine::Vector2 RawImageTextureSize(const engine::RawImage& image) {
    if (const auto* texture = image.texture())
        return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    if (const auto* target = image.renderTexture())
        return {static_cast<float>(target->width()), static_cast<float>(target->height())};
    return {0, 0};
}

}  // namespace

engine::Vector2 RawImageExtensions::SizeToParent(engine::RawImage* image, float padding) {
    if (!image) return {0, 0};
    auto* rect = image->GetComponent<engine::RectTransform>();
    if (!rect) return {0, 0};
    engine::Transform* parent = image->transform()->parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 texture = RawImageTextureSize(*image);
    // Without a texture there is no aspect to keep.
    if (parentRect && texture.x > 0 && texture.y > 0) {
        const float aspect = texture.x / texture.y;
        float available_width = parentRect->rect().width;
        float available_height = parentRect->rect().height;
        const long degrees = std::lround(image->transform()->rotation().eulerAngles().z);
        // The double remainder brings negative angles into 0 to 179, so 90, 270 and -90 all count
        // as a quarter turn: -90 % 180 is -90, and adding 180 gives 90.
        if (((degrees % 180) + 180) % 180 == 90) std::swap(available_width, available_height);
        const float f = 1.0f - padding;
        float height = f * available_height;
        float width = aspect * height;
        // Height is tried first. In a 200 x 100 parent with padding 0.1 and aspect 3, height 90
        // asks for width 270, over the 180 allowed, so the result is 180 x 60.
        if (width > f * available_width) {
            width = f * available_width;
            height = width / aspect;
        }
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
    return rect->sizeDelta();
}

}  // namespace fox::ui
