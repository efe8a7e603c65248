#pragma once

#include <any>

#include "engine/ui/RectTransform.h"
#include "runtime/Object.h"

namespace fox::ui {

// An item widget of a fast scroll layout: it shows the item at its layout index.
class IFastScrollLayoutWidget {
    FOX_INTERFACE(IFastScrollLayoutWidget, "Tools.UI.FastScrollLayout.IFastScrollLayoutWidget")
public:
    virtual bool IsActive() const = 0;
    virtual engine::RectTransform* RectTransform() const = 0;
    virtual int LayoutIndex() const = 0;
    virtual void SetLayoutIndex(int index) = 0;
    // Fills the widget from one item's data object.
    virtual void Setup(const std::any& data) = 0;
    virtual float GetHeight() const = 0;
    virtual float GetWidth() const = 0;
};

// Where a fast scroll layout takes its widgets from and gives them back: a pushed widget becomes
// inactive; a popped one is active and in no layout.
class IFastScrollLayoutWidgetPool {
    FOX_INTERFACE(IFastScrollLayoutWidgetPool, "Tools.UI.FastScrollLayout.IFastScrollLayoutWidgetPool")
public:
    virtual void Push(IFastScrollLayoutWidget* widget) = 0;
    // Null when the pool has none left.
    virtual IFastScrollLayoutWidget* Pop() = 0;
    // The template whose size every widget shares.
    virtual IFastScrollLayoutWidget* GetSource() = 0;
};

}  // namespace fox::ui
