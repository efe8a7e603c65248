/*
 * Lets one bar follow the selected tab of a row. A switch raises an event when it becomes selected
 * or its anchor changes size; the bar's Retarget stores that anchor's position and width, and
 * Update eases towards them each frame. Awake subscribes to the switches listed at that moment, so
 * the list must be filled before it.
 */
#include "ui/tabs/TabSwitchUnderlined.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::ui {

void TabSwitchUnderlined::Initialize() {
    // Read before the base call, which sets the flag; read afterwards, no run would look like the
    // first and the anchor would go unsubscribed.
    const bool first = !_Initialized;
    TabSwitch::Initialize();
    if (!first || !UnderlinedTransform) return;
    anchorChanged_ = UnderlinedTransform->OnLayoutChanged.Subscribe([this] { OnLayoutChanged.Invoke(this); });
}

void TabSwitchUnderlined::SetSelected(bool selected, bool immediate) {
    TabSwitch::SetSelected(selected, immediate);
    // Raised on every selecting call, also when the tab was selected already, which aims the bar
    // afresh.
    if (Selected) OnBecameSelected.Invoke(this, immediate);
}

engine::Vector3 TabSwitchUnderlined::GetUnderlinePosition() const {
    return UnderlinedTransform ? UnderlinedTransform->transform()->position() : engine::Vector3(0, 0, 0);
}

float TabSwitchUnderlined::GetUnderlineWidth() const {
    if (!UnderlinedTransform) return 0.0f;
    auto* rect = UnderlinedTransform->GetComponent<engine::RectTransform>();
    return rect ? rect->rect().width : 0.0f;
}

void UnderlineTabWidget::Awake() {
    _RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    for (const engine::Ref<TabSwitchUnderlined>& tab : TabSwitches) {
        if (!tab) continue;
        // Whether the tab came by selection or by a layout change, the bar heads for it and glides.
        _Subscriptions.push_back(tab->OnBecameSelected.Subscribe(
            [this](TabSwitchUnderlined* t, bool /*immediate*/) { Retarget(t); }));
        _Subscriptions.push_back(
            tab->OnLayoutChanged.Subscribe([this](TabSwitchUnderlined* t) { Retarget(t); }));
    }
}

void UnderlineTabWidget::Retarget(TabSwitchUnderlined* tab) {
    // A snapshot in world space: the bar heads for this point until the next of its events.
    _TargetPosition = tab->GetUnderlinePosition();
    _TargetWidth = tab->GetUnderlineWidth() * WidthMultiplier;
}

void UnderlineTabWidget::Update() {
    // With 0.02 s frames the blend is 0.1 of the remaining gap: a distance of 100 becomes 90, then
    // 81.
    const float t = engine::Time::unscaledDeltaTime() * _Damping;
    engine::Transform* own = transform();
    const engine::Vector3 position = engine::Vector3::Lerp(own->position(), _TargetPosition, t);
    own->set_position(position);
    if (_RectTransform) {
        _RectTransform->SetSizeWithCurrentAnchors(
            engine::RectTransform::Axis::Horizontal,
            engine::Mathf::Lerp(_RectTransform->rect().width, _TargetWidth, t));
    }
    if (_CanvasGroup) {
        // 0 on the target, 1 at AlphaStartRange or beyond. With range 500 and MinAlpha 0.5, a bar
        // 250 away gets 0.5 here and an alpha of 0.75. A range of 0 cannot be divided by, so there
        // the bar is opaque only exactly on its target.
        const float far = AlphaStartRange > 0
                              ? engine::Mathf::Clamp01(engine::Vector3::Distance(position, _TargetPosition) /
                                                       AlphaStartRange)
                              : (position == _TargetPosition ? 0.0f : 1.0f);
        _CanvasGroup->set_alpha(engine::Mathf::Lerp(MinAlpha, 1.0f, 1.0f - far));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TabSwitchUnderlinedTrigger)
FOX_TYPE(fox::ui::TabSwitchUnderlined)
FOX_TYPE(fox::ui::UnderlineTabWidget)
