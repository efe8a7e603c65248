#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/AspectMode.h"

namespace fox::ui {

// Keeps a rectangle at an aspect ratio by its local scale instead of its size: the content is laid out
// at the reference height and scaled as a whole; it can fit inside its parent or cover it.
class ScaleRatioFitter : public engine::MonoBehaviour, public engine::IRectTransformDimensionsChange {
    FOX_CLASS(ScaleRatioFitter, "ScaleRatioFitter", engine::MonoBehaviour)
public:
    float _ReferentSize = 100.0f;
    bool m_DelayedSetDirty = false;

    AspectMode aspectMode() const { return m_AspectMode; }
    void set_aspectMode(AspectMode mode);
    float aspectRatio() const { return _AspectRatio; }
    void set_aspectRatio(float ratio);
    engine::RectTransform* rectTransform();
    const engine::DrivenRectTransformTracker& tracker() const { return m_Tracker; }

    void SetDirty() { UpdateRect(); }

    void OnEnable() override { UpdateRect(); }
    void OnDisable() override { m_Tracker.Clear(); }
    void Update() override;
    void OnRectTransformDimensionsChange() override { UpdateRect(); }

private:
    void UpdateRect();

    AspectMode m_AspectMode = AspectMode::None;
    float _AspectRatio = 1.0f;
    engine::Ref<engine::RectTransform> m_Rect;
    engine::DrivenRectTransformTracker m_Tracker;
    bool updating_ = false;  // its own changes to the rectangle come back as size notices
};

}  // namespace fox::ui
