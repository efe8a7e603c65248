#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/battle/SightView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "runtime/Event.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/UiEffectAnimatableView.h"

namespace fox::ui {

// The weapon crosshair: its parts take one colour, and its size follows the spread smoothly.
class WeaponSightView : public core::SightView {
    FOX_CLASS(WeaponSightView, "WeaponSightView", core::SightView)
public:
    static constexpr float kSpreadSmoothTime = 0.1f;

    std::vector<engine::Ref<engine::Image>> MyImages;
    engine::Ref<engine::RectTransform> _CrossHairRectTransform;

    // Nothing for the colour already shown (transparent black before any other).
    void SetColor(engine::Color color);
    // One smoothing step towards the size; the caller calls it every frame.
    void SetCrossHairSpread(engine::Vector2 size);

    engine::Color LastColor() const { return _LastColor; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Color _LastColor{0, 0, 0, 0};
    engine::Vector2 _CurrentVelocity{0, 0};
};

// A tab of the video settings whose look follows its toggle.
class VideoTabView final : public engine::MonoBehaviour {
    FOX_CLASS(VideoTabView, "VideoTabView", engine::MonoBehaviour)
public:
    static constexpr float kInactiveAlpha = 0.7f;

    engine::Ref<engine::Toggle> _Toggle;
    engine::Ref<engine::Text> _Text;
    engine::Ref<engine::Animator> _Animator;
    engine::Ref<engine::Image> _Graphic;
    std::string _TriggerName;
    engine::Ref<engine::Image> _BorderSelected;
    engine::Ref<engine::Image> _BorderDeselected;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    std::shared_ptr<PalleteColor> _ActiveColor;
    std::shared_ptr<PalleteColor> _ActiveTextColor;
    std::shared_ptr<PalleteColor> _InactiveColor;
    std::shared_ptr<PalleteColor> _InactiveTextColor;

    void SetState(bool on);

    // The toggle and animator of the same object when empty (the editor's validation).
    void OnValidate();
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void ApplyFromToggle();

    rt::Subscription toggleChanged_{};
    bool _Listening = false;
};

// The global notification's effect: its canvas group takes touches only while the effect is on.
class GlobalNotificationAnimView final : public UiEffectAnimatableView {
    FOX_CLASS(GlobalNotificationAnimView, "GlobalNotificationAnimView", UiEffectAnimatableView)
public:
    engine::Ref<engine::CanvasGroup> _CanvasGroup;

    std::string Group() const override { return "GlobalNotification"; }
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        UiEffectAnimatableView::RemapReferences(remap);
        remap(_CanvasGroup);
    }

protected:
    void OnActiveEffect(bool status) override;
};

// The look of an offer's lobby widget.
struct OfferLobbyWidgetStyleData {
    engine::Color CircleImageColor;
    engine::Color CircleGradientColor;
    engine::Color LineGradientColor;
    engine::Ref<engine::Sprite> StyleBackground;
    engine::Color StyleBackgroundColor;
    engine::Color ItemsCountAreaColor;
    engine::Color LabelTextColor;
};

// The parts of an offer's lobby widget that its style colours.
struct OfferWidgetStyleDataView {
    engine::Ref<engine::Image> CircleImage;
    engine::Ref<engine::Image> CircleGradient;
    engine::Ref<engine::Image> BackgroundHorizontalLineGradient;
    engine::Ref<engine::Image> StyleBackground;
    engine::Ref<engine::Image> ItemsCountAreaImage;
    engine::Ref<engine::Text> LabelText;

    // Nothing without a style; the background shows only a style's own sprite.
    void SetData(const OfferLobbyWidgetStyleData* style) const;
};

// A scroll view that tells its owner when a drag begins.
class ScrollViewView final : public core::View, public engine::IBeginDragHandler {
    FOX_CLASS(ScrollViewView, "ScrollViewView", core::View)
public:
    std::function<void()> OnBeginDragAction;
    engine::Ref<engine::ScrollRect> _ScrollRect;

    engine::ScrollRect* ScrollRect() const { return _ScrollRect.get(); }
    void OnValidate() override {
        _ScrollRect = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    }
    void OnBeginDrag(engine::PointerEventData&) override {
        if (OnBeginDragAction) OnBeginDragAction();
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_ScrollRect); }
};

}  // namespace fox::ui
