/*
 * Places a marker on its parent rectangle each late frame and switches its object on and off
 * around an animation. AssignProvider subscribes to a provider and shows the widget; LateUpdate
 * then fetches the provider's record and passes it to UpdateMarker. When the provider turns
 * invisible or is gone, Hide clears the animator's bool and a coroutine deactivates the object
 * once the animation has had its time.
 */
#include "core/ui/battle/MarkerWidget.h"

#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

std::int32_t MarkerWidget::VisibleParameter() {
    static const std::int32_t id = engine::Animator::StringToHash("Visible");
    return id;
}

void MarkerWidget::Awake() {
    RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    _Animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

// The subscribed lambda captures this, so it must be removed before the widget goes.
void MarkerWidget::OnDestroy() {
    StopListening();
}

void MarkerWidget::StopListening() {
    if (MarkerProvider* previous = _MarkerProvider.get(); previous && visibilityLink_)
        previous->OnVisibilityChanged.Remove(visibilityLink_);
    visibilityLink_ = {};
}

void MarkerWidget::LateUpdate() {
    if (_Debug) ConsoleLog::LogError("kek");
    if (MarkerProvider* provider = _MarkerProvider.get()) {
        _CachedMarkerData = &provider->GetMarkerData();
    } else {
        Hide();
        // The destroyed provider's record went with it.
        _CachedMarkerData = nullptr;
    }
    UpdateMarker(_CachedMarkerData ? *_CachedMarkerData : _EmptyData);
}

void MarkerWidget::UpdateMarker(const MarkerData& data) {
    const engine::Vector2 p = TransformPosition(data.WorldPosition);
    transform()->set_localPosition({p.x, p.y, 0.0f});
}

void MarkerWidget::LogWrongData(const MarkerData& data) const {
    ConsoleLog::LogError("Widget " + GetType().Name() +
                         " can not handle passed data of type: " + data.GetType().Name());
}

void MarkerWidget::AssignProvider(MarkerProvider* provider) {
    // Must come before _MarkerProvider is replaced, since the old provider is needed to remove the
    // old subscription.
    StopListening();
    _MarkerProvider = engine::Ref<MarkerProvider>(provider);
    if (provider)
        visibilityLink_ =
            provider->OnVisibilityChanged.Add([this](MarkerProvider* p) { OnProviderVisibilityChanged(p); });
    Show();
}

void MarkerWidget::OnProviderVisibilityChanged(MarkerProvider* provider) {
    if (!provider || provider->Visible()) return;
    // Once hidden this way the widget no longer listens, so only another AssignProvider ties it to
    // a provider's visibility again.
    StopListening();
    Hide();
}

void MarkerWidget::EnableMarker() {
    gameObject()->SetActive(true);
}

void MarkerWidget::DisableMarker() {
    gameObject()->SetActive(false);
}

engine::Vector2 MarkerWidget::TransformPosition(const engine::Vector3& worldPosition) {
    float w = 0, h = 0;
    if (auto* parent = transform()->parent())
        if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>()) {
            w = rect->rect().width;
            h = rect->rect().height;
        }
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 v = camera ? camera->WorldToViewportPoint(worldPosition) : engine::Vector3{};
    // Viewport coordinates run from 0 to 1, so subtracting 0.5 measures from the centre: x 0.75 on
    // a parent 800 wide gives 200.
    return {w * (v.x - 0.5f), h * (v.y - 0.5f)};
}

void MarkerWidget::Show() {
    if (Visible) return;
    Visible = true;
    // A disable still pending from Hide would otherwise switch off the widget just shown again.
    if (_CurrentDisableCor.running()) StopCoroutine(_CurrentDisableCor);
    _CurrentDisableCor = {};
    EnableMarker();
    if (_Animator) _Animator->SetBool(VisibleParameter(), true);
}

void MarkerWidget::Hide() {
    if (!Visible) return;
    // Cleared first, so LateUpdate's repeated calls for a lost provider start just one coroutine.
    Visible = false;
    if (_Animator) _Animator->SetBool(VisibleParameter(), false);
    if (IsDestroyed()) return;
    if (gameObject()->activeInHierarchy() && _Animator) {
        _CurrentDisableCor = StartCoroutine(DisableOnAnimationFinished());
    } else {
        DisableMarker();
    }
}

engine::Coroutine MarkerWidget::DisableOnAnimationFinished() {
    // Gives the animator a frame to react to the cleared bool before the state's length is read.
    co_await engine::NextFrame();
    const float length = _Animator ? _Animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    co_await engine::WaitForSeconds(length);
    DisableMarker();
    _CurrentDisableCor = {};
}

}  // namespace fox::core

FOX_TYPE(fox::core::MarkerWidget)
