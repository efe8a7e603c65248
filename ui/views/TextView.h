#pragma once

#include <string>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/views/UIText.h"

namespace fox::ui {

// A view over one of the framework's own text labels.
class TextView : public core::View {
    FOX_CLASS(TextView, "TextView", core::View)
public:
    engine::Ref<UIText> _Text;

    void set_Text(std::string value) {
        if (_Text) _Text->set_text(std::move(value));
    }
    void SetColor(engine::Color color) {
        if (_Text) _Text->set_color(color);
    }

    // The label on the same object, else the first one below it (inactive ones included).
    void OnValidate() override;
    // A copy shows its own label.
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }
};

}  // namespace fox::ui
