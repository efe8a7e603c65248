#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/ScopedSubscription.h"

namespace fox::rt {

// Identity of one subscription to an Event; removing it removes exactly that handler.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Subscription, Subscription) = default;
};

// Multicast delegate with the original runtime's semantics: handlers run in the order they were
// added, an invocation walks the list as it was when the invocation began (handlers added or removed
// meanwhile do not change it), and an exception from a handler leaves the invocation.
// The list is copy-on-write so an invocation allocates nothing.
//
// Subscribe hands out a scoped subscription instead: the handler goes with its handle, and once the
// handle is destroyed not even a running invocation calls it. A copy of an event takes the plain
// handlers only, since a scoped one belongs to the event its handle names; a move takes all.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : list_(other.PlainList()), last_id_(other.last_id_) {}
    Event(Event&& other) noexcept : list_(std::move(other.list_)), last_id_(other.last_id_) {
        anchor_.TakeOver(other.anchor_, this);
    }
    Event& operator=(const Event& other) {
        if (this != &other) {
            list_ = other.PlainList();
            last_id_ = other.last_id_;
            anchor_.Expire();
        }
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            list_ = std::move(other.list_);
            last_id_ = other.last_id_;
            anchor_.TakeOver(other.anchor_, this);
        }
        return *this;
    }

    Subscription Add(Handler handler) { return Append(std::move(handler), false); }

    // Removes the subscription; false when it was not there (already removed or never added).
    bool Remove(Subscription s) { return Drop(s, false); }

    ScopedSubscription Subscribe(Handler handler) {
        const Subscription s = Append(std::move(handler), true);
        if (!s) return {};
        return ScopedSubscription(anchor_.For(this), &Unlink, s.id);
    }
    // A member function of `owner`, called for as long as the handle lives.
    template <auto Method, class Owner>
    ScopedSubscription Subscribe(Owner* owner) {
        static_assert(std::is_invocable_v<decltype(Method), Owner*, Args...>,
                      "the member function takes the event's arguments");
        return Subscribe([owner](Args... args) { std::invoke(Method, owner, std::forward<Args>(args)...); });
    }

    void Clear() { list_.reset(); }
    bool Empty() const { return !list_ || list_->empty(); }
    size_t Count() const { return list_ ? list_->size() : 0; }
    explicit operator bool() const { return !Empty(); }

    void Invoke(Args... args) const {
        if (!list_) return;
        std::shared_ptr<const List> snapshot = list_;  // keeps the list alive across removals
        for (const Entry& e : *snapshot) {
            if (!e.slot->owner_gone) e.slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    Subscription operator+=(Handler handler) { return Add(std::move(handler)); }
    bool operator-=(Subscription s) { return Remove(s); }

private:
    struct Slot {
        Handler handler;
        bool scoped = false;
        bool owner_gone = false;  // shared with the snapshots of running invocations
    };
    struct Entry {
        Subscription subscription;
        std::shared_ptr<Slot> slot;
    };
    using List = std::vector<Entry>;

    Subscription Append(Handler handler, bool scoped) {
        if (!handler) return {};
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        Subscription s{++last_id_};
        next->push_back(Entry{s, std::make_shared<Slot>(Slot{std::move(handler), scoped, false})});
        list_ = std::move(next);
        return s;
    }

    bool Drop(Subscription s, bool owner_gone) {
        if (!list_ || !s) return false;
        for (size_t i = 0; i < list_->size(); ++i) {
            if ((*list_)[i].subscription == s) {
                if (owner_gone) (*list_)[i].slot->owner_gone = true;
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }

    static void Unlink(void* self, std::uint64_t id, std::size_t, bool owner_gone) {
        static_cast<Event*>(self)->Drop(Subscription{id}, owner_gone);
    }

    std::shared_ptr<const List> PlainList() const {
        if (!list_ ||
            std::none_of(list_->begin(), list_->end(), [](const Entry& e) { return e.slot->scoped; }))
            return list_;
        auto plain = std::make_shared<List>();
        for (const Entry& e : *list_) {
            if (!e.slot->scoped) plain->push_back(e);
        }
        if (plain->empty()) return nullptr;
        return plain;
    }

    std::shared_ptr<const List> list_;
    std::uint64_t last_id_ = 0;
    SubscriptionAnchor anchor_;  // last, so that it expires before the handlers are destroyed
};

}  // namespace fox::rt
