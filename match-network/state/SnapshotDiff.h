#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "match-network/protocol/snapshots/ISnapshot.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "runtime/MakePooled.h"
#include "runtime/Nullable.h"

namespace fox::matchnet {

// Rebuilds a whole mode snapshot from a stored base and a difference, and the part of it that really
// changed. In a difference an absent value keeps the base's; the inputs are never changed. Each record
// is merged field by field from its codec table, so a field added to a record is merged with it.
class SnapshotDiff {
public:
    template <class T>
    using List = rt::Nullable<std::vector<std::shared_ptr<T>>>;

    // Null (and a null restored difference) for a base of neither mode type; a difference of another
    // type than its base is std::bad_cast.
    static std::shared_ptr<matchnet::protocol::ISnapshot> GetSnapshotFromDiffBase(
        const std::shared_ptr<matchnet::protocol::ISnapshot>& source,
        const std::shared_ptr<matchnet::protocol::ISnapshot>& diff,
        std::shared_ptr<matchnet::protocol::ISnapshot>& restoredDiff);

    static std::shared_ptr<matchnet::protocol::PointCaptureModeSnapshot> GetSnapshotFromDiff(
        const matchnet::protocol::PointCaptureModeSnapshot& source,
        const matchnet::protocol::PointCaptureModeSnapshot& diff,
        std::shared_ptr<matchnet::protocol::PointCaptureModeSnapshot>& restoredDiff);
    static std::shared_ptr<matchnet::protocol::TeamDeathMatchModeSnapshot> GetSnapshotFromDiff(
        const matchnet::protocol::TeamDeathMatchModeSnapshot& source,
        const matchnet::protocol::TeamDeathMatchModeSnapshot& diff,
        std::shared_ptr<matchnet::protocol::TeamDeathMatchModeSnapshot>& restoredDiff);

    // One record of a snapshot: a copy of the base with the difference's changes written in; `changed`
    // says whether any was.
    template <class T>
    static std::shared_ptr<T> ApplyDiff(const T& source, const T& diff, bool& changed);
    // A list merged by position; `changedItems` gets the merged elements that changed (null for none).
    template <class T>
    static List<T> ApplyListDiff(const List<T>& source, const List<T>& diff, List<T>& changedItems);
    // Hands the arrays of a snapshot nobody else holds to the next merges (a snapshot merges a list of
    // every kind several times a second); the snapshot's lists are null afterwards.
    static void GiveBackLists(matchnet::protocol::ISnapshot& snapshot);

private:
    template <class Snapshot>
    static std::shared_ptr<Snapshot> MergeMode(const Snapshot& source, const Snapshot& diff,
                                               std::shared_ptr<Snapshot>& restoredDiff);
};

namespace snapshot_diff {

// The arrays given back, per element type and thread, for the lists merged next.
inline constexpr std::size_t kSpareListsKept = 32;
template <class T>
std::vector<std::vector<std::shared_ptr<T>>>& SpareLists() {
    thread_local std::vector<std::vector<std::shared_ptr<T>>> spare;
    return spare;
}
template <class T>
SnapshotDiff::List<T> TakeList() {
    auto& spare = SpareLists<T>();
    if (spare.empty()) return std::vector<std::shared_ptr<T>>();
    SnapshotDiff::List<T> list = std::move(spare.back());
    spare.pop_back();
    return list;
}
template <class T>
SnapshotDiff::List<T> CopyList(const SnapshotDiff::List<T>& source) {
    if (source.IsNull()) return nullptr;
    SnapshotDiff::List<T> copy = TakeList<T>();
    copy->assign(source->begin(), source->end());
    return copy;
}
template <class T>
void GiveBackList(SnapshotDiff::List<T>& list) {
    if (list.IsNull()) return;
    auto& spare = SpareLists<T>();
    if (spare.size() < kSpareListsKept && list->capacity() != 0) {
        list->clear();
        spare.push_back(std::move(*list));
    }
    list = nullptr;
}
template <class R>
void GiveBackList(std::shared_ptr<R>& /*record*/) {}

template <class V>
bool ValuesEqual(const V& a, const V& b) {
    return a == b;
}
// NaN is no change against NaN, and 0 none against -0.
inline bool ValuesEqual(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
inline bool ValuesEqual(const protocol::EndGame& a, const protocol::EndGame& b) {
    return a.GameEndReason == b.GameEndReason && a.WinTeam == b.WinTeam;
}

// The merged record starts as a copy of the base: only a change is written.
template <class V>
void MergeField(std::optional<V>& merged, const std::optional<V>& source, const std::optional<V>& diff,
                bool& changed) {
    if (diff && (!source || !ValuesEqual(*source, *diff))) {
        merged = diff;
        changed = true;
    }
}

// Id records compare by value, as Id::AreEqual does (the same class and an equal Id); the cheap test
// first, since most ids of a difference repeat the base's. Descriptors and event data have no equality
// of their own: only the same object is no change.
template <class R>
void MergeField(std::shared_ptr<R>& merged, const std::shared_ptr<R>& source, const std::shared_ptr<R>& diff,
                bool& changed) {
    if (!diff || source == diff) return;
    if constexpr (requires { source->Id == diff->Id; })
        if (source && source->Id == diff->Id && typeid(*source) == typeid(*diff)) return;
    merged = diff;
    changed = true;
}

// A population list held by value is never the base's own object, so one in the difference is a change.
template <class E>
void MergeField(rt::Nullable<std::vector<E>>& merged, const rt::Nullable<std::vector<E>>& /*source*/,
                const rt::Nullable<std::vector<E>>& diff, bool& changed) {
    if (diff.IsNull()) return;
    merged = diff;
    changed = true;
}

}  // namespace snapshot_diff

template <class T>
std::shared_ptr<T> SnapshotDiff::ApplyDiff(const T& source, const T& diff, bool& changed) {
    // Merged records are small and replaced snapshot by snapshot: pooled, as decoded ones are.
    auto merged = rt::MakePooled<T>(source);
    changed = false;
    std::apply(
        [&](const auto&... field) {
            (snapshot_diff::MergeField((*merged).*field.member, source.*field.member, diff.*field.member,
                                       changed),
             ...);
        },
        T::FoxFields());
    return merged;
}

template <class T>
SnapshotDiff::List<T> SnapshotDiff::ApplyListDiff(const List<T>& source, const List<T>& diff,
                                                  List<T>& changedItems) {
    changedItems = nullptr;
    if (diff.IsNull()) return snapshot_diff::CopyList(source);
    // A base without the list cannot be merged by position: the difference's list stands whole.
    if (source.IsNull() || source->size() != diff->size()) return snapshot_diff::CopyList(diff);
    List<T> merged = snapshot_diff::TakeList<T>();
    merged->reserve(diff->size());
    for (size_t i = 0; i < diff->size(); ++i) {
        const auto& from = (*source)[i];
        const auto& to = (*diff)[i];
        bool changed = false;
        std::shared_ptr<T> element;
        if (!to) {
            element = from;
        } else if (!from) {
            element = to;
            changed = true;
        } else {
            element = ApplyDiff(*from, *to, changed);
        }
        if (changed) {
            if (changedItems.IsNull()) {
                changedItems = snapshot_diff::TakeList<T>();
                changedItems->reserve(diff->size() - i);
            }
            changedItems->push_back(element);
        }
        merged->push_back(std::move(element));
    }
    return merged;
}

}  // namespace fox::matchnet
