#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/AspectMode.h"

namespace fox::ui {

// An experimental ratio fitter without a reference size that logs its intermediate values.
class TESTAspectRatioFitter : public engine::MonoBehaviour, public engine::IRectTransformDimensionsChange {
    FOX_CLASS(TESTAspectRatioFitter, "TESTAspectRatioFitter", engine::MonoBehaviour)
public:
    bool m_DelayedSetDirty = false;

    AspectMode aspectMode() const { return m_AspectMode; }
    void set_aspectMode(AspectMode mode);
    float aspectRatio() const { return m_AspectRatio; }
    void set_aspectRatio(float ratio);
    engine::RectTransform* rectTransform();

    void SetDirty() { UpdateRect(); }
    // The size delta that gives `size` on `axis` under the current anchors.
    float GetSizeDeltaToProduceSize(float size, int axis);

    void OnEnable() override { UpdateRect(); }
    void OnDisable() override { m_Tracker.Clear(); }
    void Update() override;
    void OnRectTransformDimensionsChange() override;

private:
    void UpdateRect();

    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 1.0f;
    engine::Ref<engine::RectTransform> m_Rect;
    engine::DrivenRectTransformTracker m_Tracker;
    bool updating_ = false;  // its own changes to the rectangle come back as size notices
};

}  // namespace fox::ui
