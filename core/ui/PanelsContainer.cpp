/*
 * Starts the listed panels hidden and shares the container as its own data.
 */
#include "core/ui/PanelsContainer.h"

#include "core/di/EngineObjectPtr.h"

namespace fox::core {

void PanelsContainer::Awake() {
    for (const engine::Ref<Panel>& panel : Views) {
        // The second false leaves objects of panels using a canvas group active.
        if (panel) panel->CanvasEnabled(false, false);
    }
}

std::shared_ptr<PanelsContainer> PanelsContainer::Data() const {
    return ShareEngineObject(const_cast<PanelsContainer*>(this));
}

}  // namespace fox::core

FOX_TYPE(fox::core::PanelsContainer)
