/*
 * Keeps a canvas's scaling settings as plain values: each setter overwrites its own field and
 * touches no other, so the order of calls does not matter and no scale is worked out from them
 * here.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// How a canvas is scaled to the screen; headless the settings are kept, nothing is drawn.
class CanvasScaler final : public Behaviour {
    FOX_CLASS(CanvasScaler, "Engine.CanvasScaler", Behaviour)
public:
    // The explicit numbers keep casts to and from int stable if the names are ever reordered.
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return scale_mode_; }
    void set_uiScaleMode(ScaleMode mode) { scale_mode_ = mode; }
    Vector2 referenceResolution() const { return reference_resolution_; }
    void set_referenceResolution(Vector2 value) { reference_resolution_ = value; }
    ScreenMatchMode screenMatchMode() const { return match_mode_; }
    void set_screenMatchMode(ScreenMatchMode mode) { match_mode_ = mode; }
    float matchWidthOrHeight() const { return match_; }
    // Stored without a clamp, so 1.5 or -1 reads back unchanged.
    void set_matchWidthOrHeight(float value) { match_ = value; }
    float scaleFactor() const { return scale_factor_; }
    void set_scaleFactor(float value) { scale_factor_ = value; }

private:
    ScaleMode scale_mode_ = ScaleMode::ConstantPixelSize;
    Vector2 reference_resolution_{800, 600};
    ScreenMatchMode match_mode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float scale_factor_ = 1.0f;
};

}  // namespace fox::engine
