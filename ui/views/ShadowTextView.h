#pragma once

#include <string>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"

namespace fox::ui {

// A label drawn over its own shadow: both always show the same text.
class ShadowTextView : public core::View {
    FOX_CLASS(ShadowTextView, "ShadowTextView", core::View)
public:
    engine::Ref<engine::Text> _Normal;
    engine::Ref<engine::Text> _Shadow;

    void set_Text(const std::string& value) {
        if (_Normal) _Normal->set_text(value);
        if (_Shadow) _Shadow->set_text(value);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Normal);
        remap(_Shadow);
    }
};

}  // namespace fox::ui
