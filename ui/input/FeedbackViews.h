#pragma once

#include <memory>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Graphic.h"
#include "ui/palette/PalleteColor.h"

namespace fox::ui {

// A control's feedback while it is held: the touch feedback of the scene calls it on press and release.
class FeedbackBase : public core::View {
    FOX_CLASS(FeedbackBase, "FeedbackBase", core::View)
public:
    bool IsPressed() const { return isPressed_; }
    // `IsActive`: the pressed control is enabled.
    virtual void OnPressed(bool IsActive) {
        (void)IsActive;
        isPressed_ = true;
    }
    virtual void OnUnpressed() { isPressed_ = false; }

private:
    bool isPressed_ = false;
};

// Recolours the graphic on its object: pressed (enabled or not) and released.
class ColorFeedbackView final : public FeedbackBase {
    FOX_CLASS(ColorFeedbackView, "ColorFeedbackView", FeedbackBase)
public:
    std::shared_ptr<PalleteColor> _PressedColor;
    std::shared_ptr<PalleteColor> _DisablePressedColor;
    std::shared_ptr<PalleteColor> _UnpressedColor;
    engine::Ref<engine::Graphic> _Graphic;

    void OnValidate() override;
    void OnPressed(bool IsActive) override;
    void OnUnpressed() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Graphic); }
};

}  // namespace fox::ui
