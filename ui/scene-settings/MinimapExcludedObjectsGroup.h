#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::ui {

// Scene objects hidden while a minimap layer is photographed: Disable records each one's own activity
// and switches it off, Enable gives each back what Disable recorded for its index.
class MinimapExcludedObjectsGroup final : public engine::MonoBehaviour {
    FOX_CLASS(MinimapExcludedObjectsGroup, "QM.Rendering.MinimapExcludedObjectsGroup", engine::MonoBehaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> Objects;
    std::vector<bool> _OriginalStatuses;

    void Disable();
    void Enable();
};

}  // namespace fox::ui
