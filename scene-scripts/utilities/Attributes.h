#pragma once

namespace fox::scenescripts {

// Authoring marks for the scene editor; the game reads none of them.

// The range a tuned value is kept within in the editor.
struct IntervalAttribute {
    IntervalAttribute(float minValue, float maxValue) : min(minValue), max(maxValue) {}
    float min;
    float max;
};

// Asks a developer to look into the marked member.
struct DigThisPleaseAttribute {};

// Asks the editor to offer a choice of panel types for the marked field.
struct UIPanelSelectorAttribute {};

}  // namespace fox::scenescripts
