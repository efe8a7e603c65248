/*
 * Holds the settings of a layout group as plain stored values with defaults. The horizontal and
 * the vertical class add no state or behaviour to the shared base, so the type of the component
 * alone tells the direction.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Lines its children up along one axis; headless only its settings are kept (no layout pass runs).
class HorizontalOrVerticalLayoutGroup : public Behaviour {
    FOX_CLASS(HorizontalOrVerticalLayoutGroup, "Engine.UI.HorizontalOrVerticalLayoutGroup", Behaviour)
public:
    float spacing() const { return spacing_; }
    // Stored as given, with no range check: a negative spacing reads back negative.
    void set_spacing(float value) { spacing_ = value; }
    bool childControlWidth() const { return child_control_width_; }
    void set_childControlWidth(bool value) { child_control_width_ = value; }
    bool childControlHeight() const { return child_control_height_; }
    void set_childControlHeight(bool value) { child_control_height_ = value; }
    bool childForceExpandWidth() const { return child_force_expand_width_; }
    void set_childForceExpandWidth(bool value) { child_force_expand_width_ = value; }
    bool childForceExpandHeight() const { return child_force_expand_height_; }
    void set_childForceExpandHeight(bool value) { child_force_expand_height_ = value; }

private:
    float spacing_ = 0.0f;
    // A new group starts with both axes controlled and force-expanded, so code that wants children
    // to keep their own size has to turn the flags off.
    bool child_control_width_ = true;
    bool child_control_height_ = true;
    bool child_force_expand_width_ = true;
    bool child_force_expand_height_ = true;
};

// Final, as its vertical twin is; code that handles both directions alike can look for the base
// type.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    FOX_CLASS(HorizontalLayoutGroup, "Engine.UI.HorizontalLayoutGroup", HorizontalOrVerticalLayoutGroup)
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    FOX_CLASS(VerticalLayoutGroup, "Engine.UI.VerticalLayoutGroup", HorizontalOrVerticalLayoutGroup)
};

}  // namespace fox::engine
