#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/frame/Callback.h"

namespace fox::core {

// The event of a frame hub: a list of callbacks that starts with one do-nothing handler. Add and
// Remove replace the whole list in one compare-and-swap (so they may be called from any thread);
// a dispatch walks the list that was current when it began, so changes made by a callback count
// from the next dispatch. Adding a callback twice runs it twice; Remove takes away the last equal
// one and ignores a callback that is not there.
template <class... Args>
class FrameEvent {
public:
    using Handler = Callback<Args...>;

    FrameEvent() : list_(std::make_shared<const List>(List{Handler(this, [](Args...) {})})) {}
    FrameEvent(const FrameEvent&) = delete;
    FrameEvent& operator=(const FrameEvent&) = delete;

    void Add(Handler handler) {
        if (!handler) return;
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            next->push_back(handler);
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    void Remove(const Handler& handler) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto it = std::find(current->rbegin(), current->rend(), handler);
            if (it == current->rend()) return;
            auto next = std::make_shared<List>(*current);
            next->erase(next->begin() + (std::distance(it, current->rend()) - 1));
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    FrameEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    FrameEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list_.load();
        for (const Handler& h : *snapshot) h(args...);
    }

    // Callbacks in the list, the do-nothing one included.
    std::size_t Count() const { return list_.load()->size(); }

private:
    using List = std::vector<Handler>;
    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace fox::core
