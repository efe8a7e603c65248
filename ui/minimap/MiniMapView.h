/*
 * Declares a view that is driven through its setters and read back through its getters. The
 * getters return cached copies, as fresh as the last CacheValues, which runs in each Update and at
 * the end of DrawMiniMap. A position or angle set after that is seen by readers at the next
 * caching.
 */
#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

// The minimap window: the map container slides and turns under the window, the picture fills it.
// Each frame it caches the sizes, position and rotation that the markers read.
class MiniMapView final : public core::View {
    FOX_CLASS(MiniMapView, "Gameplay.Features.MiniMap.MiniMapView", core::View)
public:
    engine::Ref<engine::RawImage> _MiniMapImage;
    engine::Ref<engine::RectTransform> _Container;
    engine::Ref<engine::RectTransform> _MapContainer;

    void SetImage(engine::Texture2D* texture);
    void DrawMiniMap(float scale, float boundSize);
    // Uses the container's rotation at the time of the call, so when both change, set the rotation
    // first.
    void SetImagePosition(float x, float y);
    void SetImageRotation(float angle);
    void Update() override { CacheValues(); }
    void CacheValues();

    float Width() const { return _Width; }
    float Height() const { return _Height; }
    float ContainerWidth() const { return _ContainerWidth; }
    float ContainerHeight() const { return _ContainerHeight; }
    engine::Vector2 AnchoredPosition() const { return _AnchoredPosition; }
    engine::Quaternion Rotation() const { return _Rotation; }

    // The scene references pass through the remap here; a new Ref field needs its own line.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_MiniMapImage);
        remap(_Container);
        remap(_MapContainer);
    }

private:
    // Zero until the first caching; while a container reference is missing, its values stay as
    // they were.
    float _Width = 0;
    float _Height = 0;
    float _ContainerWidth = 0;
    float _ContainerHeight = 0;
    engine::Vector2 _AnchoredPosition;
    engine::Quaternion _Rotation = engine::Quaternion::identity;
    engine::Vector2 _DefaultSize;
    bool _HasDefaultSize = false;
};

}  // namespace fox::ui
