/*
 * Keeps the size wishes of one object as independent values. Nothing relates them to each other: a
 * preferred width below the minimum width is stored as it is, and a reader has to settle such a
 * conflict.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::engine {

// The sizes an object asks of the layout group above it (-1: no wish).
class LayoutElement final : public Behaviour {
    FOX_CLASS(LayoutElement, "Engine.UI.LayoutElement", Behaviour)
public:
    bool ignoreLayout() const { return ignore_layout_; }
    // Leaves the sizes untouched, so they still hold when the flag is cleared again.
    void set_ignoreLayout(bool value) { ignore_layout_ = value; }
    float minWidth() const { return min_width_; }
    void set_minWidth(float value) { min_width_ = value; }
    float minHeight() const { return min_height_; }
    void set_minHeight(float value) { min_height_ = value; }
    float preferredWidth() const { return preferred_width_; }
    void set_preferredWidth(float value) { preferred_width_ = value; }
    float preferredHeight() const { return preferred_height_; }
    void set_preferredHeight(float value) { preferred_height_ = value; }
    float flexibleWidth() const { return flexible_width_; }
    void set_flexibleWidth(float value) { flexible_width_ = value; }
    float flexibleHeight() const { return flexible_height_; }
    void set_flexibleHeight(float value) { flexible_height_ = value; }

private:
    bool ignore_layout_ = false;
    // All six sizes start without a wish. Zero is different: it is a wish for no size, so test for
    // a negative value and not for zero.
    float min_width_ = -1;
    float min_height_ = -1;
    float preferred_width_ = -1;
    float preferred_height_ = -1;
    float flexible_width_ = -1;
    float flexible_height_ = -1;
};

}  // namespace fox::engine
