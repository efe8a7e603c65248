/*
 * Writes ammo counts and their colour to the texts, remembering the last value so that repeated
 * refreshes cost nothing.
 */
#include "battle/aim/selection/SelectionViews.h"

#include <string>

namespace fox::battle::aim {

void AmmoView::set_CurrentCount(std::int32_t value) {
    if (value == PrevCount) return;
    PrevCount = value;
    if (CurrentCount) CurrentCount->set_text(std::to_string(value));
}

void AmmoView::set_Amount(std::int32_t value) {
    if (!Amount || value == PrevVal) return;
    PrevVal = value;
    Amount->set_text(std::to_string(value));
}

void AmmoView::set_LowAmmoColor(bool low) {
    // PrevColor stays untouched while pressed, so the first call after the release still sees a
    // difference and writes the colour that was held back.
    if (PressFeedback && PressFeedback->IsPressed()) return;
    const engine::Color color = low ? LowCountColor : NormalCountColor;
    if (color == PrevColor) return;
    PrevColor = color;
    if (CurrentCount) CurrentCount->set_color(color);
}

void AmmoView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(CurrentCount);
    remap(Amount);
    remap(PressFeedback);
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::AmmoView)

FOX_TYPE(fox::battle::aim::AmmoTextView)
