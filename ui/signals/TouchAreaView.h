#pragma once

#include <functional>

#include "core/ui/View.h"
#include "engine/ui/PointerEventData.h"

namespace fox::ui {

// A touch area that hands a press to whoever set its action.
class TouchAreaView final : public core::View, public engine::IPointerDownHandler {
    FOX_CLASS(TouchAreaView, "TouchAreaView", core::View)
public:
    std::function<void()> OnPointerDownAction;

    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {
        if (OnPointerDownAction) OnPointerDownAction();
    }
};

}  // namespace fox::ui
