#pragma once

#include <memory>
#include <vector>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/ImageView.h"
#include "ui/views/PictureViews.h"
#include "ui/views/StandardTextView.h"

namespace fox::battle::aim {

// The glow ring: its size is the ring, its canvas group shows or hides it.
using GlowView = ui::GlowView;

// The crosshair's too-far mark with the missing distance, and the glow ring with its arrows.
class CrossHairView final : public core::View {
    FOX_CLASS(CrossHairView, "CrossHairView", core::View)
public:
    engine::Ref<engine::Canvas> TooFarMark;
    engine::Ref<engine::Text> DistanceText;
    engine::Ref<GlowView> Glow;
    std::vector<engine::Ref<engine::Graphic>> GlowArrow;
    engine::Color LastColor{0, 0, 0, 0};

    // Colours the arrows, only when the colour changed.
    void SetGlowColor(engine::Color color);

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

// The clip gauge round the crosshair: a line and a handler turned between their empty and full
// angles, coloured by how full the clip is, and the circle shown during a reload.
class CrossHairReloadView final : public core::View {
    FOX_CLASS(CrossHairReloadView, "CrossHairReloadView", core::View)
public:
    static constexpr float ReloadDuration = 2.5f;

    engine::Ref<engine::RectTransform> ReloadLine;
    engine::Ref<engine::Image> ReloadLineImage;
    float FullRotationLine = 0.0f;
    float EmptyRotationLine = 180.0f;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color LowAmmoColor{1, 0.3f, 0.2f, 1};
    engine::Color ReloadColor{1, 0.8f, 0.2f, 1};
    engine::Ref<engine::Image> Background;
    engine::Color NormalColorBackground{0, 0, 0, 0.5f};
    engine::Color EmptyColorBackground1{1, 0, 0, 0.5f};
    engine::Color EmptyColorBackground2{0.5f, 0, 0, 0.5f};
    engine::Ref<engine::RectTransform> ReloadHandler;
    float FullRotationHandler = 0.0f;
    float EmptyRotationHandler = 180.0f;
    engine::Ref<engine::RectTransform> ReloadCircle;
    std::shared_ptr<engine::Tween> EmptyTween;
    std::shared_ptr<engine::Tween> ReloadTween;
    float CurrentPercent = -1.0f;

    void Awake() override;
    void SetClipFullness(float percent);
    void SetEmptyClip();
    void ProcessReload();
    void TryAbortReload();

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void SetGauge(float percent);
};

// The grenade timer on the crosshair panel.
class CrossHairGrenadeView final : public core::CanvasGroupView {
    FOX_CLASS(CrossHairGrenadeView, "CrossHairGrenadeView", core::CanvasGroupView)
};
class CrossHairGrenadeTimerText final : public ui::StandardTextView {
    FOX_CLASS(CrossHairGrenadeTimerText, "CrossHairGrenadeTimerText", ui::StandardTextView)
};
class CrossHairGrenadeBackgroundView final : public ui::ImageView {
    FOX_CLASS(CrossHairGrenadeBackgroundView, "CrossHairGrenadeBackgroundView", ui::ImageView)
};

}  // namespace fox::battle::aim
