/*
 * Drives two crosshair views: one recolours the glow arrows, the other turns a line and a handler
 * to show how full the clip is. Clip updates and the reload animation both go through SetGauge,
 * which remembers the last applied fraction in CurrentPercent, so a reload starts from wherever
 * the gauge stands. ProcessReload shows the reload circle and TryAbortReload hides it.
 */
#include "battle/aim/crosshair/CrossHairViews.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/tween/TweenRunner.h"

namespace fox::battle::aim {

void CrossHairView::SetGlowColor(engine::Color color) {
    if (color == LastColor) return;
    LastColor = color;
    for (const auto& arrow : GlowArrow)
        if (arrow) arrow->set_color(color);
}

// The base class remaps its own references first. A reference added to the view must be added here
// as well, or it is left out of the remap.
void CrossHairView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(TooFarMark);
    remap(DistanceText);
    remap(Glow);
    for (auto& arrow : GlowArrow) remap(arrow);
}

namespace {

void TurnZ(engine::RectTransform* rect, float z) {
    if (rect) rect->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, z));
}

}  // namespace

void CrossHairReloadView::Awake() {
    if (ReloadCircle) ReloadCircle->gameObject()->SetActive(false);
}

// Changes under 0.01 are dropped, measured from the last applied value, so small steps add up
// until one passes. The starting value of -1 lets the first call through. With the default angles,
// 0.25 gives 180 - 180 * 0.25 = 135 degrees.
void CrossHairReloadView::SetGauge(float percent) {
    if (std::abs(CurrentPercent - percent) < 0.01f) return;
    CurrentPercent = percent;
    TurnZ(ReloadLine.get(), EmptyRotationLine - (EmptyRotationLine - FullRotationLine) * percent);
    TurnZ(ReloadHandler.get(), EmptyRotationHandler - (EmptyRotationHandler - FullRotationHandler) * percent);
}

void CrossHairReloadView::SetClipFullness(float percent) {
    SetGauge(percent);
    // The limit is inclusive: exactly 0.4 already counts as low. The colour is checked even when
    // SetGauge skipped a tiny change.
    const engine::Color line = percent <= 0.4f ? LowAmmoColor : NormalColor;
    if (ReloadLineImage && !(ReloadLineImage->color() == line)) ReloadLineImage->set_color(line);
    if (Background && !(Background->color() == NormalColorBackground))
        Background->set_color(NormalColorBackground);
}

// Only the angles change here; the line keeps its colour.
void CrossHairReloadView::SetEmptyClip() {
    SetGauge(0.0f);
}

void CrossHairReloadView::ProcessReload() {
    if (EmptyTween && EmptyTween->IsActive()) {
        EmptyTween->Kill();
        if (Background) Background->set_color(NormalColorBackground);
    }
    if (ReloadLineImage) ReloadLineImage->set_color(ReloadColor);
    if (ReloadTween) ReloadTween->Kill();
    // A gauge that was never set still holds -1, so the animation starts from 0 then.
    const float from = CurrentPercent < 0.0f ? 0.0f : CurrentPercent;
    // The same length for every weapon: the gauge shows that a reload runs, not how long it takes.
    ReloadTween = engine::Tweens::Float(from, 1.0f, ReloadDuration, [this](float p) { SetGauge(p); });
    ReloadTween->SetEase(engine::Ease::Linear).SetLink(this).OnComplete([this] { EmptyTween.reset(); });
    if (ReloadCircle) ReloadCircle->gameObject()->SetActive(true);
}

// The gauge stays at the angle it had reached; the next SetClipFullness moves it. Calling this
// with no reload running just hides the circle.
void CrossHairReloadView::TryAbortReload() {
    if (ReloadTween) {
        ReloadTween->Kill();
        ReloadTween.reset();
    }
    if (ReloadCircle) ReloadCircle->gameObject()->SetActive(false);
}

void CrossHairReloadView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(ReloadLine);
    remap(ReloadLineImage);
    remap(Background);
    remap(ReloadHandler);
    remap(ReloadCircle);
}

}  // namespace fox::battle::aim

// The grenade views have no code beyond their class declarations, so they are listed here with the
// views implemented above.
FOX_TYPE(fox::battle::aim::CrossHairView)
FOX_TYPE(fox::battle::aim::CrossHairReloadView)

FOX_TYPE(fox::battle::aim::CrossHairGrenadeBackgroundView)
FOX_TYPE(fox::battle::aim::CrossHairGrenadeTimerText)
FOX_TYPE(fox::battle::aim::CrossHairGrenadeView)
