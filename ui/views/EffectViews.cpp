/*
 * Applies colours, sizes and on/off states to several small views, skipping parts that are not
 * assigned. The crosshair carries its last colour and smoothing velocity from call to call. The
 * tab reads its toggle in OnEnable and Start, then follows it through a subscription that
 * OnDestroy removes. The notification group and the offer widget simply apply what they are
 * passed.
 */
#include "ui/views/EffectViews.h"

#include "engine/time/Time.h"

namespace fox::ui {

namespace {

void SetEffectImageColor(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (image) image->set_color(color);
}

}  // namespace

void WeaponSightView::SetColor(engine::Color color) {
    // Because a repeated colour returns early, an image added to MyImages later keeps its own
    // colour until a different one is set.
    if (color == _LastColor) return;
    _LastColor = color;
    for (const auto& image : MyImages) SetEffectImageColor(image, color);
}

void WeaponSightView::SetCrossHairSpread(engine::Vector2 size) {
    if (!_CrossHairRectTransform) return;
    // SmoothDamp reads and updates _CurrentVelocity, so each step continues the motion of the one
    // before. Resetting it between calls would make the movement jerky.
    _CrossHairRectTransform->set_sizeDelta(engine::Vector2::SmoothDamp(
        _CrossHairRectTransform->sizeDelta(), size, _CurrentVelocity, kSpreadSmoothTime));
}

void WeaponSightView::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& image : MyImages) remap(image);
    remap(_CrossHairRectTransform);
}

// Exactly one of the two borders is enabled at a time. An unselected tab is also dimmed to an
// alpha of 0.7.
void VideoTabView::SetState(bool on) {
    if (_Graphic) _Graphic->set_color(PalleteColor::ToColor(on ? _ActiveColor : _InactiveColor));
    if (_Text) _Text->set_color(PalleteColor::ToColor(on ? _ActiveTextColor : _InactiveTextColor));
    if (_BorderSelected) _BorderSelected->set_enabled(on);
    if (_BorderDeselected) _BorderDeselected->set_enabled(!on);
    if (_CanvasGroup) _CanvasGroup->set_alpha(on ? 1.0f : kInactiveAlpha);
    if (_Animator) _Animator->SetBool("On", on);
}

// A missing toggle counts as off. The trigger is fired here and not in SetState, so it accompanies
// OnEnable and Start but not later toggle changes.
void VideoTabView::ApplyFromToggle() {
    SetState(_Toggle && _Toggle->isOn());
    if (_Animator) _Animator->SetTrigger(_TriggerName);
}

void VideoTabView::OnValidate() {
    if (!_Toggle) _Toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    if (!_Animator) _Animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void VideoTabView::OnEnable() {
    ApplyFromToggle();
}

void VideoTabView::Start() {
    ApplyFromToggle();
    // The listener captures this, so it must be removed before the tab goes away. _Listening keeps
    // one Add matched with one Remove.
    if (_Toggle && !_Listening) {
        toggleChanged_ = _Toggle->onValueChanged.Add([this](bool on) { SetState(on); });
        _Listening = true;
    }
}

void VideoTabView::OnDestroy() {
    if (_Listening && _Toggle) _Toggle->onValueChanged.Remove(toggleChanged_);
    _Listening = false;
}

void VideoTabView::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_Toggle);
    remap(_Text);
    remap(_Animator);
    remap(_Graphic);
    remap(_BorderSelected);
    remap(_BorderDeselected);
    remap(_CanvasGroup);
}

void GlobalNotificationAnimView::OnValidate() {
    UiEffectAnimatableView::OnValidate();
    if (!_CanvasGroup) _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void GlobalNotificationAnimView::OnActiveEffect(bool status) {
    if (!_CanvasGroup) return;
    // Both flags change together: without blocksRaycasts off, an idle notification would still
    // catch touches meant for what lies beneath it.
    _CanvasGroup->set_interactable(status);
    _CanvasGroup->set_blocksRaycasts(status);
}

void OfferWidgetStyleDataView::SetData(const OfferLobbyWidgetStyleData* style) const {
    if (!style) return;
    SetEffectImageColor(CircleImage, style->CircleImageColor);
    SetEffectImageColor(CircleGradient, style->CircleGradientColor);
    SetEffectImageColor(BackgroundHorizontalLineGradient, style->LineGradientColor);
    SetEffectImageColor(ItemsCountAreaImage, style->ItemsCountAreaColor);
    if (LabelText) LabelText->set_color(style->LabelTextColor);
    if (StyleBackground) {
        StyleBackground->set_color(style->StyleBackgroundColor);
        StyleBackground->set_sprite(style->StyleBackground.get());
        // An enabled Image without a sprite draws a plain coloured rectangle, so the background is
        // switched off when the style has none.
        StyleBackground->set_enabled(static_cast<bool>(style->StyleBackground));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::WeaponSightView)
FOX_TYPE(fox::ui::VideoTabView)
FOX_TYPE(fox::ui::GlobalNotificationAnimView)
FOX_TYPE(fox::ui::ScrollViewView)
