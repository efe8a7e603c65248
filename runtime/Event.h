#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Add(Handler handler) {
        if (!handler) return {};
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        Subscription s{++last_id_};
        next->push_back(Entry{s, std::make_shared<Handler>(std::move(handler))});
        list_ = std::move(next);
        return s;
    }

    // Removes the subscription; false when it was not there (already removed or never added).
    bool Remove(Subscription s) {
        if (!list_ || !s) return false;
        for (size_t i = 0; i < list_->size(); ++i) {
            if ((*list_)[i].subscription == s) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }

    void Clear() { list_.reset(); }
    bool Empty() const { return !list_ || list_->empty(); }
    size_t Count() const { return list_ ? list_->size() : 0; }
    explicit operator bool() const { return !Empty(); }

    void Invoke(Args... args) const {
        if (!list_) return;
        std::shared_ptr<const List> snapshot = list_;  // keeps the list alive across removals
        for (const Entry& e : *snapshot) (*e.handler)(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    Subscription operator+=(Handler handler) { return Add(std::move(handler)); }
    bool operator-=(Subscription s) { return Remove(s); }

private:
    struct Entry {
        Subscription subscription;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> list_;
    std::uint64_t last_id_ = 0;
};

}  // namespace fox::rt
