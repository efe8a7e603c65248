#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace fox::rt {

// A link to a source (an Event, a frame event, a signal bus) that ends when the handle goes out of
// scope or is reset; move-only. It holds its source weakly: once the source is gone, ending the link
// does nothing, so a subscription may outlive its source without harm (the source's callbacks die
// with it). Source and handle are ended on one thread.
//
// Reset ends the link as an ordinary removal does: a dispatch already walking an older list still
// makes the call. Destroying the handle means its owner is going, so the callback is not called
// again at all, not even by such a dispatch.
class [[nodiscard]] ScopedSubscription {
public:
    // Removes the link `id` from `source`; `slot` is where in the source the link is kept, for sources
    // with several lists; `owner_gone` keeps the callback from every later call.
    using Unlink = void (*)(void* source, std::uint64_t id, std::size_t slot, bool owner_gone);

    ScopedSubscription() = default;
    ScopedSubscription(std::weak_ptr<void*> source, Unlink unlink, std::uint64_t id, std::size_t slot = 0)
        : source_(std::move(source)), unlink_(unlink), id_(id), slot_(slot) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : source_(std::move(other.source_)),
          unlink_(other.unlink_),
          id_(std::exchange(other.id_, 0)),
          slot_(other.slot_) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            source_ = std::move(other.source_);
            unlink_ = other.unlink_;
            id_ = std::exchange(other.id_, 0);
            slot_ = other.slot_;
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { End(true); }

    // Ends the link now; the handle is empty afterwards.
    void Reset() { End(false); }

    // Holds a link and its source still lives (the source may have dropped the link by other means).
    explicit operator bool() const { return id_ != 0 && !source_.expired(); }

private:
    void End(bool owner_gone) {
        // Emptied before the call: the callback's destructor may come back here.
        const std::uint64_t id = std::exchange(id_, 0);
        const std::weak_ptr<void*> source = std::move(source_);
        if (id == 0) return;
        if (const std::shared_ptr<void*> live = source.lock()) unlink_(*live, id, slot_, owner_gone);
    }

    std::weak_ptr<void*> source_;
    Unlink unlink_ = nullptr;
    std::uint64_t id_ = 0;
    std::size_t slot_ = 0;
};

// The scoped subscriptions of one owner, ended together: on Reset or when the group goes. An owner
// declares it after the members its callbacks use, so that the links end before those members do.
class ScopedSubscriptions {
public:
    ScopedSubscriptions() = default;
    ScopedSubscriptions(ScopedSubscriptions&&) noexcept = default;
    ScopedSubscriptions& operator=(ScopedSubscriptions&& other) noexcept {
        if (this != &other) {
            Reset();
            links_ = std::move(other.links_);
        }
        return *this;
    }
    ~ScopedSubscriptions() {
        // Newest first, as the owner made them; each handle's destructor marks its owner gone.
        while (!links_.empty()) links_.pop_back();
    }

    void Add(ScopedSubscription link) { links_.push_back(std::move(link)); }
    ScopedSubscriptions& operator+=(ScopedSubscription link) {
        Add(std::move(link));
        return *this;
    }

    // Ends every link, the newest first, as ordinary removals.
    void Reset() {
        std::vector<ScopedSubscription> ending;
        ending.swap(links_);
        for (auto it = ending.rbegin(); it != ending.rend(); ++it) it->Reset();
    }

    bool Empty() const { return links_.empty(); }
    std::size_t Count() const { return links_.size(); }

private:
    std::vector<ScopedSubscription> links_;
};

// The handle a source gives its scoped subscriptions: a weak reference to a cell that names the
// source and expires with it (or when the source expires it on purpose, before its callbacks are
// destroyed). A copy of a source starts with an anchor of its own, so links handed out before keep
// naming the original; a moved source takes the anchor over, and its links follow the callbacks.
class SubscriptionAnchor {
public:
    SubscriptionAnchor() = default;
    // For a source whose links are made on several threads: the cell exists before any of them.
    explicit SubscriptionAnchor(void* source) : cell_(std::make_shared<void*>(source)) {}
    SubscriptionAnchor(const SubscriptionAnchor&) noexcept {}
    // The assigned source's callbacks are replaced: the links to the old ones end with them.
    SubscriptionAnchor& operator=(const SubscriptionAnchor& other) noexcept {
        if (this != &other) Expire();
        return *this;
    }

    // Made on first use.
    std::weak_ptr<void*> For(void* source) {
        if (!cell_) cell_ = std::make_shared<void*>(source);
        return cell_;
    }
    // `source` has taken the callbacks of the one that held `other`.
    void TakeOver(SubscriptionAnchor& other, void* source) {
        Expire();
        cell_ = std::move(other.cell_);
        if (cell_) *cell_ = source;
    }
    void Expire() { cell_.reset(); }

private:
    std::shared_ptr<void*> cell_;
};

}  // namespace fox::rt
