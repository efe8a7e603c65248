#pragma once

#include <vector>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/PointerEventData.h"
#include "ui/input/FeedbackViews.h"

namespace fox::ui {

// Plays a button's pressed and released look on its feedback items. Code that shows the state itself
// takes the look over from the pointer.
class TouchFeedbackController final : public core::View,
                                      public engine::IPointerDownHandler,
                                      public engine::IPointerUpHandler {
    FOX_CLASS(TouchFeedbackController, "TouchFeedbackController", core::View)
public:
    std::vector<engine::Ref<FeedbackBase>> _FeedbackItems;

    bool IsActive() const { return _IsActive; }
    void set_IsActive(bool value) { _IsActive = value; }
    bool IsSelfControl() const { return _IsSelfControl; }
    void SetControlByCode(bool value) { _IsSelfControl = !value; }

    // The code-driven press and release, whoever has the control.
    void OnPointerDown() {
        for (const auto& item : _FeedbackItems)
            if (item) item->OnPressed(_IsActive);
    }
    void OnPointerUp() {
        for (const auto& item : _FeedbackItems)
            if (item) item->OnUnpressed();
    }
    void OnPointerDown(engine::PointerEventData&) override {
        if (_IsSelfControl) OnPointerDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (_IsSelfControl) OnPointerUp();
    }
    // A finger lifted while the app was away never reports its release.
    void OnApplicationFocus(bool focused) override {
        if (!focused && _IsSelfControl) OnPointerUp();
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& item : _FeedbackItems) remap(item);
    }

private:
    bool _IsSelfControl = true;
    bool _IsActive = true;
};

}  // namespace fox::ui
