/*
 * Stores the drawing settings of a canvas as plain values: the setters neither check their input
 * nor trigger a redraw. RasterizeCanvas takes just the transform from the canvas, so changing the
 * render mode, sorting, scale factor or camera here does not alter the image it paints.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// The numbers are written out, so reordering the names leaves the value of each mode unchanged.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a drawn interface tree: how and in which order it would be drawn.
class Canvas final : public Behaviour {
    FOX_CLASS(Canvas, "Engine.Canvas", Behaviour)
public:
    RenderMode renderMode() const { return render_mode_; }
    void set_renderMode(RenderMode mode) { render_mode_ = mode; }
    // Null until a camera is set, so callers have to check the result.
    Camera* worldCamera() const { return world_camera_.get(); }
    void set_worldCamera(Camera* camera) { world_camera_ = Ref<Camera>(camera); }
    bool overrideSorting() const { return override_sorting_; }
    void set_overrideSorting(bool value) { override_sorting_ = value; }
    int sortingOrder() const { return sorting_order_; }
    void set_sortingOrder(int value) { sorting_order_ = value; }
    const std::string& sortingLayerName() const { return sorting_layer_name_; }
    void set_sortingLayerName(std::string name) { sorting_layer_name_ = std::move(name); }
    float planeDistance() const { return plane_distance_; }
    void set_planeDistance(float value) { plane_distance_ = value; }
    float scaleFactor() const { return scale_factor_; }
    void set_scaleFactor(float value) { scale_factor_ = value; }
    bool pixelPerfect() const { return pixel_perfect_; }
    void set_pixelPerfect(bool value) { pixel_perfect_ = value; }

private:
    RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
    // A Ref tests false once its object is destroyed, which Tween's link check relies on as well.
    Ref<Camera> world_camera_;
    bool override_sorting_ = false;
    int sorting_order_ = 0;
    std::string sorting_layer_name_ = "Default";
    float plane_distance_ = 100.0f;
    float scale_factor_ = 1.0f;
    bool pixel_perfect_ = false;
};

}  // namespace fox::engine
