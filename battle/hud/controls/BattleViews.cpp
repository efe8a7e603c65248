/*
 * Colours a lens flare by team, turns an art object after its target and fills the views' empty
 * references from their own object or its children.
 */
#include "battle/hud/controls/BattleViews.h"

#include "engine/math/Quaternion.h"

namespace fox::battle::hud {

namespace {
template <class T>
void FillFromOwnObject(const core::View& view, engine::Ref<T>& ref) {
    // Only an empty reference is filled, so one that was assigned by hand is kept.
    if (!ref) ref = engine::Ref<T>(view.GetComponent<T>());
}
}  // namespace

void FlareView::SetTeamColor(bool isAlly) {
    if (_LensFlare) _LensFlare->set_color(isAlly ? _HighlighterColors.Ally() : _HighlighterColors.Hostile());
}

void FlareView::OnValidate() {
    if (!_LensFlare)
        _LensFlare = engine::Ref<engine::LensFlare>(GetComponentInChildren<engine::LensFlare>(true));
}

void ArtBlackBoxView::Update() {
    if (!RotateFollowTarget) return;
    // Both rotations are local, each relative to its own parent. A target yaw of 200 gives 66
    // here, and 100 gives -34, the same turn as 326. Pitch and roll are reset to 0.
    const float yaw = RotateFollowTarget->transform()->localRotation().eulerAngles().y;
    transform()->set_localRotation(engine::Quaternion::Euler(0, yaw - kYawOffset, 0));
}

void AuthorAngleView::OnValidate() {
    FillFromOwnObject(*this, GraphicColor);
}

void AuthorBackgroundView::OnValidate() {
    FillFromOwnObject(*this, RectTransform);
    FillFromOwnObject(*this, GraphicColor);
}

void AuthorNameView::OnValidate() {
    FillFromOwnObject(*this, Text);
    FillFromOwnObject(*this, RectTransform);
    if (!BackgroundView)
        BackgroundView =
            engine::Ref<AuthorBackgroundView>(GetComponentInChildren<AuthorBackgroundView>(true));
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ArtBlackBoxView)
FOX_TYPE(fox::battle::hud::AuthorAngleView)
FOX_TYPE(fox::battle::hud::AuthorBackgroundView)
FOX_TYPE(fox::battle::hud::AuthorNameView)
FOX_TYPE(fox::battle::hud::FlareView)
