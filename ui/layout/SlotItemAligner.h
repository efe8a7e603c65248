#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::ui {

// Lines its children up with slot markers: child i takes slot i's world pose (and size when asked),
// for as many as there are of both.
class SlotItemAligner : public engine::MonoBehaviour {
    FOX_CLASS(SlotItemAligner, "CorvidLib.UI.SlotItemAligner", engine::MonoBehaviour)
public:
    std::vector<engine::Ref<engine::Transform>> _slots;
    bool _setSize = false;

    const std::vector<engine::Ref<engine::Transform>>& Slots() const { return _slots; }
    // These slots instead of the own ones (an empty list falls back to them), aligned at once.
    void OverrideSlots(std::vector<engine::Ref<engine::Transform>> slots);

    void Update() override { Align(); }
    void LateUpdate() override { Align(); }

private:
    void Align();

    std::vector<engine::Ref<engine::Transform>> _overridenSlots;
};

}  // namespace fox::ui
