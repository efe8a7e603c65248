#pragma once

#include <vector>

#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "ui/building/SharedElements.h"

namespace fox::ui {

// The panel of a canvas that holds its shared elements; the interface build names each element's
// panels in `SharedViews`.
class SharedPanel final : public core::Panel {
    FOX_CLASS(SharedPanel, "UI.SharedPanel", core::Panel)
public:
    std::vector<engine::Ref<SharedDataView>> SharedViews;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::Panel::RemapReferences(remap);
        for (engine::Ref<SharedDataView>& view : SharedViews) remap(view);
    }
};

}  // namespace fox::ui
