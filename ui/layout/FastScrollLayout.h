#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "runtime/ScopedSubscription.h"
#include "ui/layout/IFastScrollLayoutWidget.h"

namespace fox::ui {

// A virtualising layout for a scroll view with many items: one data object per item, but only the
// widgets that fit the viewport (plus one) are alive, taken from a pool and given back as they
// scroll out of view. A concrete layout fills `DataList` in InitializeData. The pool and the widgets
// are the owner's and must outlive the layout.
class FastScrollLayout : public engine::MonoBehaviour {
    FOX_CLASS(FastScrollLayout, "Tools.UI.FastScrollLayout.FastScrollLayout", engine::MonoBehaviour)
public:
    engine::Ref<engine::RectTransform> Viewport;
    engine::Ref<engine::RectTransform> Content;
    float PaddingLeft = 0.0f;
    float PaddingRight = 0.0f;
    float PaddingUp = 0.0f;
    float PaddingDown = 0.0f;

    std::vector<IFastScrollLayoutWidget*> WidgetList;
    std::vector<std::any> DataList;
    bool Initialized = false;
    IFastScrollLayoutWidgetPool* WidgetPool = nullptr;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Vector2 ContentRectSize{0, 0};

    float WidgetWidth() const { return widgetWidth_; }
    float WidgetHeight() const { return widgetHeight_; }
    engine::Rect ViewportRect() const { return Viewport ? Viewport->rect() : engine::Rect(); }
    engine::Vector2 PaddingSize() const { return {PaddingLeft + PaddingRight, PaddingDown + PaddingUp}; }
    virtual int ColumnMaxCount() const = 0;
    virtual int RowMaxCount() const = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override {}

    // Once in the layout's life; later calls do nothing.
    virtual void Initialize(IFastScrollLayoutWidgetPool* widgetPool);
    virtual void InitializeData() = 0;
    // Recomputes the content size, scrolls back to the start and fills every visible widget again.
    virtual void Rebuild() = 0;
    virtual void RefreshWidgets(bool force) = 0;
    virtual void RefreshWidgetOnContentSizeChanged(IFastScrollLayoutWidget* widget) = 0;
    virtual void UpdateContentSizeDelta() = 0;
    // The scroll rect's value-changed listener: a position that did not move does no work.
    void Refresh(engine::Vector2 value);

private:
    float widgetWidth_ = 0.0f;
    float widgetHeight_ = 0.0f;
    engine::Vector2 _LastRectValue{-1, -1};
    rt::ScopedSubscription scrollListener_;  // goes with the layout
};

}  // namespace fox::ui
