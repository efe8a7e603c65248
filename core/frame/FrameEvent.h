#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/frame/Callback.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// The event of a frame hub: a list of callbacks that starts with one do-nothing handler. Add and
// Remove replace the whole list in one compare-and-swap (so they may be called from any thread);
// a dispatch walks the list that was current when it began, so changes made by a callback count
// from the next dispatch. Adding a callback twice runs it twice; Remove takes away the last equal
// one and ignores a callback that is not there.
//
// Subscribe hands out a scoped subscription instead: the callback goes with its handle, and once the
// handle is destroyed not even a running dispatch calls it.
template <class... Args>
class FrameEvent {
public:
    using Handler = Callback<Args...>;

    FrameEvent() : list_(Initial()), anchor_(this) {}
    FrameEvent(const FrameEvent&) = delete;
    FrameEvent& operator=(const FrameEvent&) = delete;

    void Add(Handler handler) {
        if (handler) Append(Entry{std::move(handler), 0, nullptr});
    }

    void Remove(const Handler& handler) {
        Erase([&handler](const Entry& e) { return e.handler == handler; });
    }

    rt::ScopedSubscription Subscribe(std::function<void(Args...)> callback) {
        if (!callback) return {};
        const std::uint64_t link = next_link_.fetch_add(1, std::memory_order_relaxed) + 1;
        Append(Entry{Handler(std::move(callback)), link, std::make_shared<std::atomic<bool>>(false)});
        return rt::ScopedSubscription(anchor_.For(this), &Unlink, link);
    }
    // A member function of `owner`, called for as long as the handle lives.
    template <auto Method, class Owner>
    rt::ScopedSubscription Subscribe(Owner* owner) {
        static_assert(std::is_invocable_v<decltype(Method), Owner*, Args...>,
                      "the member function takes the event's arguments");
        return Subscribe([owner](Args... args) { std::invoke(Method, owner, std::forward<Args>(args)...); });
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
        for (const Entry& e : *snapshot) {
            if (!e.owner_gone || !e.owner_gone->load(std::memory_order_acquire)) e.handler(args...);
        }
    }

    // Callbacks in the list, the do-nothing one included.
    std::size_t Count() const { return list_.load()->size(); }

private:
    struct Entry {
        Handler handler;
        std::uint64_t link = 0;                         // scoped subscriptions only
        std::shared_ptr<std::atomic<bool>> owner_gone;  // shared with the snapshots of running dispatches
    };
    using List = std::vector<Entry>;

    // The list of the do-nothing handler alone, one for every event of these arguments: a new event
    // allocates no list of its own until something subscribes.
    static const std::shared_ptr<const List>& Initial() {
        static const std::shared_ptr<const List> initial = [] {
            static const char owner = 0;
            return std::make_shared<const List>(List{Entry{Handler(&owner, [](Args...) {}), 0, nullptr}});
        }();
        return initial;
    }

    void Append(Entry entry) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            next->push_back(entry);
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    // Takes away the last entry that matches.
    template <class Match>
    void Erase(Match match) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto it = std::find_if(current->rbegin(), current->rend(), match);
            if (it == current->rend()) return;
            auto next = std::make_shared<List>(*current);
            next->erase(next->begin() + (std::distance(it, current->rend()) - 1));
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    static void Unlink(void* self, std::uint64_t link, std::size_t, bool owner_gone) {
        auto& event = *static_cast<FrameEvent*>(self);
        auto match = [link](const Entry& e) { return e.link == link; };
        if (owner_gone) {
            // The flag is the link's own, shared by every list that holds it.
            const std::shared_ptr<const List> current = event.list_.load();
            auto it = std::find_if(current->begin(), current->end(), match);
            if (it != current->end()) it->owner_gone->store(true, std::memory_order_release);
        }
        event.Erase(match);
    }

    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<std::uint64_t> next_link_{0};
    rt::SubscriptionAnchor anchor_;  // last, so that it expires before the callbacks are destroyed
};

}  // namespace fox::core
