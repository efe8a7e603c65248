#pragma once

#include "core/localization/RuntimeLocalizedText.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::ui {

// The match mode's name and description on the mode help screen.
class MapHelpView final : public core::View {
    FOX_CLASS(MapHelpView, "UI.MapHelpView", core::View)
public:
    engine::Ref<core::RuntimeLocalizedText> modName;
    engine::Ref<core::RuntimeLocalizedText> modDescription;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(modName);
        remap(modDescription);
    }
};

}  // namespace fox::ui
