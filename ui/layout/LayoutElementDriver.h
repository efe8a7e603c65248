#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

// Copies its own rectangle's size into a layout element as the preferred size.
class LayoutElementDriver : public engine::MonoBehaviour, public engine::IRectTransformDimensionsChange {
    FOX_CLASS(LayoutElementDriver, "LayoutElementDriver", engine::MonoBehaviour)
public:
    engine::Ref<engine::LayoutElement> Target;

    void OnRectTransformDimensionsChange() override;

private:
    engine::Ref<engine::RectTransform> m_Rect;
    engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace fox::ui
