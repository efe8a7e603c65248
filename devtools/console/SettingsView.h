#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace fox::devtools {

// One row of the developer settings panel: a tuned field's label and its value as editable text.
class SettingsView final : public core::View {
    FOX_CLASS(SettingsView, "GamePlay.Develop.SettingsView", core::View)
public:
    engine::Ref<engine::Text> SettingName;
    engine::Ref<engine::InputField> InputField;

    void OnValidate() override {
        SettingName = engine::Ref<engine::Text>(GetComponentInChildren<engine::Text>(true));
        InputField = engine::Ref<engine::InputField>(GetComponentInChildren<engine::InputField>(true));
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(SettingName);
        remap(InputField);
    }
};

}  // namespace fox::devtools
