#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace fox::engine {

// One phase's contiguous list of components that override that phase's message. Removal during
// a walk leaves a hole (skipped, closed after the walk); additions during a walk wait until it
// ends, so a walk never reallocates and never calls a component twice.
class UpdateList {
public:
    explicit UpdateList(int which) : which_(which) {}

    void Add(Component* c, std::int32_t& slot) {
        if (walking_) {
            slot = -2 - static_cast<std::int32_t>(pending_.size());
            pending_.push_back(c);
        } else {
            slot = static_cast<std::int32_t>(items_.size());
            items_.push_back(c);
        }
    }

    void Remove(std::int32_t& slot) {
        if (slot >= 0) {
            items_[static_cast<std::size_t>(slot)] = nullptr;
            ++holes_;
        } else if (slot <= -2) {
            pending_[static_cast<std::size_t>(-2 - slot)] = nullptr;
        }
        slot = -1;
    }

    template <class F>
    void Walk(F&& call) {
        walking_ = true;
        Component* const* data = items_.data();
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (Component* c = data[i]) call(c);
        }
        walking_ = false;
        Settle();
    }

    std::size_t size() const { return items_.size() - holes_; }
    int which() const { return which_; }
    // Slots of the components in the list, per phase (set by the World).
    static std::int32_t& SlotOf(Component* c, int which);

private:
    void Settle();

    std::vector<Component*> items_;
    std::vector<Component*> pending_;
    std::size_t holes_ = 0;
    int which_;
    bool walking_ = false;
};

}  // namespace fox::engine
