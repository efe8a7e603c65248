/*
 * Writes a whole number between two bounds into the text on its own object, worked out afresh from
 * each fraction.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Counts a label from one number to another.
class UICountInterpolator : public UIInterpolator {
    FOX_CLASS(UICountInterpolator, "UICountInterpolator", UIInterpolator)
public:
    std::int32_t StartValue = 0;
    std::int32_t FinishValue = 0;

protected:
    void OnInitialize() override { _Text = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }
    void OnSetInterpolationFraction(float f) override {
        if (!_Text) return;
        const float value =
            engine::Mathf::Lerp(static_cast<float>(StartValue), static_cast<float>(FinishValue), f);
        // From 0 to 10, f = 0.99 gives 9.9 and shows 9, so 10 waits for the end; from 10 to 0, f =
        // 0.95 gives 0.5 and already shows 0.
        _Text->set_text(std::to_string(static_cast<std::int32_t>(value)));  // truncated towards zero
    }

private:
    engine::Ref<engine::Text> _Text;
};

}  // namespace fox::ui
