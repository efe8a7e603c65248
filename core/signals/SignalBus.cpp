/*
 * Keeps one subscription list per signal type and handles the slower paths of the bus: making
 * lists, removing entries and firing over a copy. Removal takes an entry out of its list at once
 * but parks the subscription in retired_, because a running fire may still be using it. The parked
 * ones are destroyed when no fire runs.
 */
#include "core/signals/SignalBus.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/logging/ILoggerExtensions.h"

namespace fox::core {

SignalBus::~SignalBus() = default;

SignalBus::SignalList& SignalBus::ListFor(std::size_t index, const rt::Type& type, bool is_class) {
    // An index past the end grows the vector, leaving untyped lists in between; list_count_ must
    // follow each resize, since the fire paths check against it.
    if (index >= lists_.size()) {
        lists_.resize(index + 1);
        list_count_ = lists_.size();
    }
    SignalList& list = lists_[index];
    if (list.type == nullptr) {
        made_.push_back(index);
        list.type = &type;
        list.is_class = is_class;
    } else if (list.is_class != is_class) {
        throw std::invalid_argument("signal type " + type.FullName() +
                                    " is subscribed both as a class and a value");
    }
    return list;
}

void SignalBus::CheckDynamicType(const rt::Type& type) {
    if (type.Kind() != rt::TypeKind::Class) {
        throw std::invalid_argument("SubscribeDynamic needs a class record type, not " + type.FullName());
    }
}

// Compacts in place and keeps the order: removing A from A B A C moves B to 0 and C to 1, then
// erases from 2.
void SignalBus::RemoveFrom(SignalList& list, SignalIdentifier identifier) {
    auto& entries = list.entries;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].subscription->Identifier() == identifier) {
            retired_.push_back(std::move(entries[i].subscription));
        } else {
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
}

rt::ScopedSubscription SignalBus::Scope(SignalSubscriptionWrapper& subscription, std::size_t type_index) {
    // Links count up from 1, so Unlink can pick out this one subscription even when others share
    // its identifier.
    subscription.link_ = ++last_link_;
    return rt::ScopedSubscription(anchor_.For(this), &Unlink, subscription.link_, type_index);
}

void SignalBus::Unlink(void* bus, std::uint64_t link, std::size_t type_index, bool owner_gone) {
    SignalBus& self = *static_cast<SignalBus*>(bus);
    if (type_index >= self.lists_.size()) return;
    auto& entries = self.lists_[type_index].entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [link](const Entry& e) { return e.subscription->link_ == link; });
    if (it != entries.end()) {
        // A copying fire may still hold this subscription and tests the flag before each call, so
        // a callback whose owner is gone is not run.
        it->subscription->owner_gone_ = owner_gone;
        self.retired_.push_back(std::move(it->subscription));
        entries.erase(it);
    } else if (owner_gone) {
        // Removed by identifier during this fire: a copy may still hold it.
        for (auto& retired : self.retired_) {
            if (retired->link_ == link) retired->owner_gone_ = true;
        }
    }
    self.ReleaseRetiredIfIdle();
}

void SignalBus::UnSubscribeFromAll(SignalIdentifier identifier) {
    // RemoveFrom only parks subscriptions, so no callback's destructor can alter made_ or the
    // lists during this loop.
    for (std::size_t index : made_) RemoveFrom(lists_[index], identifier);
    ReleaseRetiredIfIdle();
}

void SignalBus::ReleaseRetired() {
    // Clears the flag first, bringing the counter back to 0; otherwise later removals would take a
    // fire to be running.
    fire_depth_ &= ~kRetiredPending;
    // A callback's destructor may unsubscribe others: release in rounds until nothing is left.
    while (!retired_.empty()) {
        // Swapping into a local vector lets destructors add to retired_ while this batch is being
        // cleared.
        std::vector<std::unique_ptr<SignalSubscriptionWrapper>> dying;
        dying.swap(retired_);
        dying.clear();
    }
}

void SignalBus::FireCopyOfMany(std::size_t index, const void* signal) {
    const std::vector<Entry>& entries = lists_[index].entries;
    // A safe fire nested in a callback takes the next buffer. Adding one at the end of a deque
    // leaves references to the outer buffers valid, which a vector would not.
    if (copy_depth_ == copy_buffers_.size()) copy_buffers_.emplace_back();
    std::vector<SignalSubscriptionWrapper*>& copy = copy_buffers_[copy_depth_];
    copy.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) copy[i] = entries[i].subscription.get();

    struct CopyScope {
        SignalBus& bus;
        std::vector<SignalSubscriptionWrapper*>& copy;
        CopyScope(SignalBus& b, std::vector<SignalSubscriptionWrapper*>& c) : bus(b), copy(c) {
            ++bus.copy_depth_;
        }
        ~CopyScope() {
            copy.clear();
            --bus.copy_depth_;
        }
    };
    FireScope scope(*this);  // declared first, so the copy is cleared before retired entries go
    CopyScope copy_scope(*this, copy);
    for (SignalSubscriptionWrapper* subscription : copy) {
        if (!subscription->owner_gone_) subscription->Invoke(signal);
    }
}

void SignalBus::FireDynamicSignal(const ObjectPtr& signal) {
    if (!signal) {
        ILoggerExtensions::ConditionalLogError(_Logger, "Signal is null!");
        return;
    }
    // The run-time type picks the list, so subscribers to a base class are not called.
    FireLive(SignalTypeIndex::For(signal->GetType()), &signal);
}

void SignalBus::ThrowIndexOutOfRange(std::size_t index, std::size_t count) {
    throw std::out_of_range(
        "Index was out of range. Must be non-negative and less than the size of the collection. (index " +
        std::to_string(index) + ", count " + std::to_string(count) + ")");
}

}  // namespace fox::core

FOX_TYPE(fox::core::SignalBus)
