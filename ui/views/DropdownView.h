#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Dropdown.h"

namespace fox::ui {

// A drop-down list: the control on the view's own object.
class DropdownView final : public core::View {
    FOX_CLASS(DropdownView, "DropdownView", core::View)
public:
    engine::Ref<engine::Dropdown> Dropdown;

    void OnValidate() override { Dropdown = engine::Ref<engine::Dropdown>(GetComponent<engine::Dropdown>()); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(Dropdown);
    }
};

}  // namespace fox::ui
