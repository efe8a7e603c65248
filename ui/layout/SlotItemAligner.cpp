/*
 * Re-poses the children on their slots in both Update and LateUpdate, so slots or children moved
 * between the two passes are matched again in the same frame. Children beyond the last slot keep
 * their pose.
 */
#include "ui/layout/SlotItemAligner.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

void SlotItemAligner::OverrideSlots(std::vector<engine::Ref<engine::Transform>> slots) {
    _overridenSlots = std::move(slots);
    Align();
}

void SlotItemAligner::Align() {
    const auto& slots = _overridenSlots.empty() ? _slots : _overridenSlots;
    engine::Transform* own = transform();
    const std::size_t n = std::min(static_cast<std::size_t>(own->childCount()), slots.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::Transform* slot = slots[i].get();
        // An empty slot still uses up its index: child i is left as it is and later children keep
        // their own slots.
        if (!slot) continue;
        engine::Transform* child = own->GetChild(static_cast<int>(i));
        child->set_position(slot->position());
        child->set_rotation(slot->rotation());
        if (_setSize) {
            auto* from = slot->gameObject()->GetComponent<engine::RectTransform>();
            auto* to = child->gameObject()->GetComponent<engine::RectTransform>();
            // Copies the size delta, not the resulting size, so the two sizes agree only under
            // matching anchors and parent sizes.
            if (from && to) to->set_sizeDelta(from->sizeDelta());
        }
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::SlotItemAligner)
