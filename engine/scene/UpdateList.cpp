/*
 * Brings a phase list back to dense order after a walk, rewriting each component's stored slot to
 * match its new index.
 */
#include "engine/scene/UpdateList.h"

namespace fox::engine {

std::int32_t& UpdateList::SlotOf(Component* c, int which) {
    return c->list_slot_[which];
}

void UpdateList::Settle() {
    if (holes_ > 0) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (Component* c = items_[i]) {
                SlotOf(c, which_) = static_cast<std::int32_t>(out);
                items_[out++] = c;
            }
        }
        items_.resize(out);
        holes_ = 0;
    }
    if (!pending_.empty()) {
        // Slots here still hold queue codes, -2 for entry 0 and -3 for entry 1; null means removed
        // while waiting.
        for (Component* c : pending_) {
            if (!c) continue;
            SlotOf(c, which_) = static_cast<std::int32_t>(items_.size());
            items_.push_back(c);
        }
        pending_.clear();
    }
}

}  // namespace fox::engine
