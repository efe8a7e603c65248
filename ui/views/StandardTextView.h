#pragma once

#include <string>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"

namespace fox::ui {

// A view over one text label. Without a label it reads empty and writes nothing.
class StandardTextView : public core::View {
    FOX_CLASS(StandardTextView, "StandardTextView", core::View)
public:
    engine::Ref<engine::Text> _Text;

    std::string Text() const { return _Text ? _Text->text() : std::string(); }
    void set_Text(std::string value) {
        if (_Text) _Text->set_text(std::move(value));
    }
    engine::Color Color() const { return _Text ? _Text->color() : engine::Color(); }
    void set_Color(engine::Color value) {
        if (_Text) _Text->set_color(value);
    }
    float PreferredWidth() const { return _Text ? _Text->preferredWidth() : 0.0f; }

    // The label on the same object, else the first one below it (inactive ones included).
    void OnValidate() override;
    // A copy shows its own label, not the template's.
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }
};

}  // namespace fox::ui
