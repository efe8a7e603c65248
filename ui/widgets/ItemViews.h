#pragma once

#include <cstdint>
#include <string>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Canvas.h"
#include "ui/views/ImageView.h"
#include "ui/views/RawImageView.h"
#include "ui/views/StandardTextView.h"
#include "ui/views/ViewTable.h"

namespace fox::ui {

// The parts of an item card found by type: X(class, base, full name).
#define FOX_ITEM_VIEWS(X)                                    \
    X(ItemWidgetFrameView, ImageView, "ItemWidgetFrameView") \
    X(ItemImageView, RawImageView, "ItemImageView")          \
    X(ItemNameView, StandardTextView, "ItemNameView")        \
    X(CurrencyImageView, ImageView, "CurrencyImageView")     \
    X(LevelNumberView, StandardTextView, "LevelNumberView")  \
    X(LayoutUIView, core::View, "LayoutUIView")

FOX_ITEM_VIEWS(FOX_TABLE_VIEW_DECLARE)

// The item group a node of a widget stands for (a weapon or consumable group key).
class NodeSetupView final : public core::View {
    FOX_CLASS(NodeSetupView, "NodeSetupView", core::View)
public:
    std::string ItemType;
};

// A label that shows one count.
class CounterView : public StandardTextView {
    FOX_CLASS(CounterView, "CounterView", StandardTextView)
public:
    void set_Count(std::string count) { set_Text(std::move(count)); }
};

// The widget of one consumable: keeps its own canvas, taken when it wakes.
class ConsumableWidgetView : public core::ViewsContainer {
    FOX_CLASS(ConsumableWidgetView, "ConsumableWidgetView", core::ViewsContainer)
public:
    engine::Ref<engine::Canvas> Canvas;

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(Canvas);
    }
};

}  // namespace fox::ui
