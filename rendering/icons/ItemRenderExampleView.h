#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/UIText.h"

namespace fox::rendering {

// An example row of the render tool: one slot per icon size class and a label.
class ItemRenderExampleView : public engine::MonoBehaviour {
    FOX_CLASS(ItemRenderExampleView, "ItemRenderExampleView", engine::MonoBehaviour)
public:
    std::vector<engine::Ref<ui::ItemRenderTypeView>> Views;
    engine::Ref<ui::UIText> _Label;

    // Example rows show no lock overlays.
    void Awake() override;
    // The editor's validation: Views becomes every size-class slot below it.
    void OnValidate();
    void SetLabel(const std::string& text);
    // A copy of a row keeps its own slots and label.
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::rendering
