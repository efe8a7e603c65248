#pragma once

#include <cstdint>
#include <string>

#include "core/ui/battle/MarkerData.h"
#include "core/ui/battle/MarkerProvider.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {

// The pooled interface element that follows one provider: placed each late frame where its provider
// points, shown and hidden with its animator's bool "Visible". Free for reuse while inactive.
class MarkerWidget : public engine::MonoBehaviour {
    FOX_CLASS(MarkerWidget, "Nimbus.MarkerSystem.MarkerWidget", engine::MonoBehaviour)
public:
    static std::int32_t VisibleParameter();

    bool Visible = false;
    bool _Debug = false;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Camera> CameraData;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetupCamera(engine::Camera* camera) { CameraData = engine::Ref<engine::Camera>(camera); }
    virtual void UpdateMarker(const MarkerData& data);
    virtual void AssignProvider(MarkerProvider* provider);
    virtual void EnableMarker();
    virtual void DisableMarker();
    virtual engine::Vector2 TransformPosition(const engine::Vector3& worldPosition);

    void Show();
    void Hide();
    MarkerProvider* Provider() const { return _MarkerProvider.get(); }
    bool Hiding() const { return _CurrentDisableCor.running(); }

    // Constructible: the pool's bare "UnitMarker" template is one until the unit markers come.
    MarkerWidget() = default;

protected:
    // The logs of the typed widgets: the class of this widget.
    void LogWrongData(const MarkerData& data) const;

    engine::Ref<MarkerProvider> _MarkerProvider;
    engine::Ref<engine::Animator> _Animator;
    engine::CoroutineHandle _CurrentDisableCor;
    const MarkerData* _CachedMarkerData = nullptr;
    MarkerData _EmptyData;

private:
    void OnProviderVisibilityChanged(MarkerProvider* provider);
    void StopListening();
    engine::Coroutine DisableOnAnimationFinished();

    rt::Subscription visibilityLink_;
};

// A widget that shows records of class D; any other record is reported.
template <class D>
class TypedMarkerWidget : public MarkerWidget {
    FOX_INLINE_CLASS(TypedMarkerWidget, "Nimbus.MarkerSystem.MarkerWidget`1", MarkerWidget)
public:
    virtual void HandleData(const D& data) = 0;
    void UpdateMarker(const MarkerData& data) override {
        MarkerWidget::UpdateMarker(data);
        // The exact class first: a widget reads its own record every frame.
        const D* typed = &data.GetType() == &rt::TypeOf<D>() ? static_cast<const D*>(&data)
                                                             : dynamic_cast<const D*>(&data);
        if (typed) {
            HandleData(*typed);
        } else {
            LogWrongData(data);
        }
    }

protected:
    TypedMarkerWidget() = default;
};

}  // namespace fox::core
