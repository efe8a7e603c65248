#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/ObjectPtr.h"
#include "core/logging/ILogger.h"
#include "core/signals/IFireSignal.h"
#include "core/signals/SignalIdentifier.h"
#include "core/signals/SignalSubscription.h"
#include "core/signals/SignalSubscriptionWrapper.h"
#include "core/signals/SignalTypeIndex.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// Typed signals between services, by exact type: a fire of T calls every subscription of exactly T,
// in subscription order, at once, on the sender's thread. Value records are passed as copies, class
// records (rt::Object) as shared pointers. Main thread only; no locks.
//
// A subscription removed while a fire is running is destroyed only when the outermost fire ends, so a
// callback may unsubscribe itself (or be called by FireSignalSafe after its removal) safely.
//
// A scoped subscription ends with its handle (see rt::ScopedSubscription); it still carries its
// identifier, so UnSubscribe and UnSubscribeFromAll remove it as they remove any other.
class SignalBus final : public rt::Object, public IFireSignal {
    FOX_CLASS(SignalBus, "GameServerProtocol.Sources.SignalBus.SignalBus", rt::Object, IFireSignal)
    FOX_DEPENDENCIES(SignalBus, FOX_DEPENDENCY(_Logger))

public:
    SignalBus() = default;
    ~SignalBus() override;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Appends a subscription to TSignal; no duplicate check. The callback takes `const TSignal&`
    // (value records) or `const std::shared_ptr<TSignal>&` (class records).
    template <class TSignal, class TCallback>
    void Subscribe(TCallback callback, SignalIdentifier identifier) {
        Add<TSignal>(std::move(callback), identifier);
    }

    // The same, ended by the handle it returns.
    template <class TSignal, class TCallback>
    rt::ScopedSubscription SubscribeScoped(TCallback callback, SignalIdentifier identifier) {
        return Scope(Add<TSignal>(std::move(callback), identifier), SignalTypeIndex::Of<TSignal>());
    }

    // A member function of `owner` (also the identifier) for the signal it takes: `const T&`, or a
    // class record's `const std::shared_ptr<T>&`; a class record taken by reference must not be null.
    template <auto Method, class Owner>
    rt::ScopedSubscription Subscribe(Owner* owner) {
        return Subscribe<detail::SignalOf<Method>, Method>(owner);
    }
    // The same for a named signal type, so that the member function may take nothing.
    template <class TSignal, auto Method, class Owner>
    rt::ScopedSubscription Subscribe(Owner* owner) {
        return SubscribeScoped<TSignal>(detail::MemberCallback<TSignal, Method, Owner>{owner}, owner);
    }

    // A subscription for a class-record type known at run time; the callback receives the signal as
    // an object. A value-record type is an argument error (std::invalid_argument).
    template <class TCallback>
    void SubscribeDynamic(TCallback callback, const rt::Type& type, SignalIdentifier identifier) {
        AddDynamic(std::move(callback), type, identifier);
    }
    template <class TCallback>
    rt::ScopedSubscription SubscribeDynamicScoped(TCallback callback, const rt::Type& type,
                                                  SignalIdentifier identifier) {
        return Scope(AddDynamic(std::move(callback), type, identifier), SignalTypeIndex::For(type));
    }

    // Removes every subscription of TSignal held by `identifier` (identity, not equality).
    template <class TSignal>
    void UnSubscribe(SignalIdentifier identifier) {
        std::size_t index = SignalTypeIndex::Of<TSignal>();
        if (index < lists_.size()) RemoveFrom(lists_[index], identifier);
        ReleaseRetiredIfIdle();
    }
    // Removes every subscription held by `identifier`, in every list; the others keep their order.
    void UnSubscribeFromAll(SignalIdentifier identifier);

    // Calls the subscriptions of TSignal on the live list: the count is taken once; a callback that
    // removes subscriptions shifts the later ones down (the one moved into the current place is
    // skipped) and a list that has become shorter than the count ends the fire with std::out_of_range.
    // Subscriptions added meanwhile are not called unless removals pulled them into the first places.
    // A callback's exception leaves the fire at once. Allocates nothing.
    template <class TSignal>
    void FireSignal(const TSignal& signal) {
        static_assert(!detail::IsClassSignal<TSignal>, "class signals are fired as shared pointers");
        FireLive(SignalTypeIndex::Of<TSignal>(), &signal);
    }
    template <class TSignal>
    void FireSignal(const std::shared_ptr<TSignal>& signal) {
        static_assert(detail::IsClassSignal<TSignal>, "value signals are fired by value");
        const ObjectPtr object = signal;
        FireLive(SignalTypeIndex::Of<TSignal>(), &object);
    }

    // Calls the subscriptions of TSignal as they were when the fire began: those removed meanwhile
    // are still called, those added are not.
    template <class TSignal>
    void FireSignalSafe(const TSignal& signal) {
        static_assert(!detail::IsClassSignal<TSignal>, "class signals are fired as shared pointers");
        FireCopy(SignalTypeIndex::Of<TSignal>(), &signal);
    }
    template <class TSignal>
    void FireSignalSafe(const std::shared_ptr<TSignal>& signal) {
        static_assert(detail::IsClassSignal<TSignal>, "value signals are fired by value");
        const ObjectPtr object = signal;
        FireCopy(SignalTypeIndex::Of<TSignal>(), &object);
    }

    // Fires a class record as its own run-time type (FireSignal of that type). A null signal is
    // logged as "Signal is null!" and fires nothing.
    void FireDynamicSignal(const ObjectPtr& signal);

    // Number of subscriptions of TSignal.
    template <class TSignal>
    std::size_t SubscriptionCount() const {
        std::size_t index = SignalTypeIndex::Of<TSignal>();
        return index < lists_.size() ? lists_[index].entries.size() : 0;
    }

protected:
    void FireSignalAt(std::size_t type_index, const void* signal) override { FireLive(type_index, signal); }

private:
    struct Entry {
        SignalSubscriptionWrapper::Invoker invoke;
        std::unique_ptr<SignalSubscriptionWrapper> subscription;
    };
    struct SignalList {
        const rt::Type* type = nullptr;
        bool is_class = false;
        std::vector<Entry> entries;
    };

    // Set in fire_depth_ while a fire runs and subscriptions wait in retired_: the outermost fire's
    // end then finds them in the counter it decrements, without a second read.
    static constexpr int kRetiredPending = 1 << 30;

    // Keeps removed subscriptions alive until no fire is running.
    class FireScope {
    public:
        explicit FireScope(SignalBus& bus) : bus_(bus) { ++bus_.fire_depth_; }
        ~FireScope() {
            if (--bus_.fire_depth_ == kRetiredPending) bus_.ReleaseRetired();
        }
        FireScope(const FireScope&) = delete;
        FireScope& operator=(const FireScope&) = delete;

    private:
        SignalBus& bus_;
    };

    void FireLive(std::size_t index, const void* signal) {
        if (index >= list_count_) return;
        const std::vector<Entry>& first = lists_.data()[index].entries;
        const std::size_t count = first.size();
        if (count == 0) return;
        FireScope scope(*this);
        first.front().invoke(*first.front().subscription, signal);
        for (std::size_t i = 1; i < count; ++i) {
            // The list and its bounds read anew after every call: callbacks may subscribe (moving the
            // entries, or the lists for a new type) or unsubscribe.
            const std::vector<Entry>& entries = lists_.data()[index].entries;
            const Entry* entry = entries.data() + i;
            if (entry >= entries.data() + entries.size()) ThrowIndexOutOfRange(i, entries.size());
            entry->invoke(*entry->subscription, signal);
        }
    }

    void FireCopy(std::size_t index, const void* signal) {
        if (index >= list_count_) return;
        const std::vector<Entry>& entries = lists_.data()[index].entries;
        const std::size_t count = entries.size();
        if (count == 0) return;
        if (count > 1) {
            FireCopyOfMany(index, signal);
            return;
        }
        // The list as it is now is its one subscription, which lives to the fire's end: no copy.
        const Entry& only = entries.front();
        SignalSubscriptionWrapper& subscription = *only.subscription;
        const SignalSubscriptionWrapper::Invoker invoke = only.invoke;
        FireScope scope(*this);
        if (!subscription.owner_gone_) invoke(subscription, signal);
    }
    void FireCopyOfMany(std::size_t index, const void* signal);
    SignalList& ListFor(std::size_t index, const rt::Type& type, bool is_class);
    template <class TSignal, class TCallback>
    SignalSubscriptionWrapper& Add(TCallback callback, SignalIdentifier identifier) {
        using Callback = std::decay_t<TCallback>;
        if constexpr (detail::IsClassSignal<TSignal>) {
            static_assert(std::is_invocable_v<Callback&, const std::shared_ptr<TSignal>&>,
                          "a class signal's callback takes the shared pointer");
        } else {
            static_assert(std::is_invocable_v<Callback&, const TSignal&>, "the callback takes the signal");
        }
        return Append(
            ListFor(SignalTypeIndex::Of<TSignal>(), rt::TypeOf<TSignal>(), detail::IsClassSignal<TSignal>),
            std::make_unique<SignalSubscription<TSignal, Callback>>(std::move(callback), identifier));
    }
    template <class TCallback>
    SignalSubscriptionWrapper& AddDynamic(TCallback callback, const rt::Type& type,
                                          SignalIdentifier identifier) {
        using Callback = std::decay_t<TCallback>;
        static_assert(std::is_invocable_v<Callback&, const ObjectPtr&>);
        CheckDynamicType(type);
        return Append(ListFor(SignalTypeIndex::For(type), type, true),
                      std::make_unique<DynamicSignalSubscription<Callback>>(std::move(callback), identifier));
    }
    static SignalSubscriptionWrapper& Append(SignalList& list,
                                             std::unique_ptr<SignalSubscriptionWrapper> subscription) {
        SignalSubscriptionWrapper& added = *subscription;
        SignalSubscriptionWrapper::Invoker invoke = subscription->GetInvoker();
        list.entries.push_back(Entry{invoke, std::move(subscription)});
        return added;
    }
    rt::ScopedSubscription Scope(SignalSubscriptionWrapper& subscription, std::size_t type_index);
    static void Unlink(void* bus, std::uint64_t link, std::size_t type_index, bool owner_gone);
    void RemoveFrom(SignalList& list, SignalIdentifier identifier);
    // After a removal: releases what waits when no fire runs, else marks it for the outermost fire's end.
    void ReleaseRetiredIfIdle() {
        if (retired_.empty()) return;
        if (fire_depth_ == 0) {
            ReleaseRetired();
        } else {
            fire_depth_ |= kRetiredPending;
        }
    }
    void ReleaseRetired();
    static void CheckDynamicType(const rt::Type& type);
    [[noreturn]] static void ThrowIndexOutOfRange(std::size_t index, std::size_t count);

    std::shared_ptr<ILogger> _Logger;
    // By SignalTypeIndex, in place (one load less on the fire path); a type without subscriptions yet
    // has an empty list without a type. A list is never removed; adding a type moves the lists, not
    // their entries.
    std::vector<SignalList> lists_;
    std::size_t list_count_ = 0;     // lists_.size(), kept for the fire path
    std::vector<std::size_t> made_;  // the indexes of the lists with a type, in the order they were made
    std::vector<std::unique_ptr<SignalSubscriptionWrapper>> retired_;
    int fire_depth_ = 0;  // nesting of the running fires, plus kRetiredPending
    std::deque<std::vector<SignalSubscriptionWrapper*>> copy_buffers_;  // one per nesting level of FireCopy
    std::size_t copy_depth_ = 0;
    std::uint64_t last_link_ = 0;
    rt::SubscriptionAnchor anchor_;  // last, so that it expires before the subscriptions are destroyed
};

}  // namespace fox::core
