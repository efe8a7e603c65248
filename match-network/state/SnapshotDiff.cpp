/*
 * Merges a difference onto a base snapshot, producing the merged snapshot and a second one that
 * holds the changes. GetSnapshotFromDiffBase picks the mode by the base's runtime type and hands
 * over to the typed overloads, which share MergeMode. That walks the snapshot's field table and
 * lets overload resolution choose between the list merge and the record merge. Both results share
 * their element objects, and their list arrays come from per-thread spares that GiveBackLists
 * refills.
 */
#include "match-network/state/SnapshotDiff.h"

#include <tuple>
#include <typeinfo>

namespace fox::matchnet {

using namespace matchnet::protocol;

namespace {

// A mode snapshot's lists merge element by element; its single records (game state, time) as a whole,
// restored only when they changed.
template <class T>
void MergeModeField(SnapshotDiff::List<T>& merged, const SnapshotDiff::List<T>& source,
                    const SnapshotDiff::List<T>& diff, SnapshotDiff::List<T>& restored) {
    // Null elements keep the base's: base [a, b, c] with difference [null, x, null] gives [a, b
    // merged with x, c], and restored gets only the middle element, if x changed it. Positions are
    // therefore lost in restored.
    merged = SnapshotDiff::ApplyListDiff(source, diff, restored);
}

// A missing record on either side stands for one with every field absent.
template <class R>
void MergeModeField(std::shared_ptr<R>& merged, const std::shared_ptr<R>& source,
                    const std::shared_ptr<R>& diff, std::shared_ptr<R>& restored) {
    static const R none;
    bool changed = false;
    merged = SnapshotDiff::ApplyDiff(source ? *source : none, diff ? *diff : none, changed);
    // Left null when nothing changed, so a reader of the restored snapshot must expect missing
    // records.
    if (changed) restored = merged;
}

}  // namespace

template <class Snapshot>
std::shared_ptr<Snapshot> SnapshotDiff::MergeMode(const Snapshot& source, const Snapshot& diff,
                                                  std::shared_ptr<Snapshot>& restoredDiff) {
    auto merged = rt::MakePooled<Snapshot>();
    restoredDiff = rt::MakePooled<Snapshot>();
    Snapshot& restored = *restoredDiff;
    // The fold visits each entry of the field table, so a field missing from that table would stay
    // at its default in the merged snapshot.
    std::apply(
        [&](const auto&... field) {
            (MergeModeField((*merged).*field.member, source.*field.member, diff.*field.member,
                            restored.*field.member),
             ...);
        },
        Snapshot::FoxFields());
    return merged;
}

namespace {

template <class Snapshot>
void GiveBackModeLists(Snapshot& snapshot) {
    // Record fields go to the overload of GiveBackList that does nothing; only lists are emptied.
    std::apply([&](const auto&... field) { (snapshot_diff::GiveBackList(snapshot.*field.member), ...); },
               Snapshot::FoxFields());
}

}  // namespace

// The caller must be the sole holder, since the lists become null under anyone still reading them.
// Elements shared with another snapshot live on there. Other snapshot types are left as they are.
void SnapshotDiff::GiveBackLists(ISnapshot& snapshot) {
    if (auto* pc = dynamic_cast<PointCaptureModeSnapshot*>(&snapshot)) {
        GiveBackModeLists(*pc);
    } else if (auto* tdm = dynamic_cast<TeamDeathMatchModeSnapshot*>(&snapshot)) {
        GiveBackModeLists(*tdm);
    }
}

std::shared_ptr<ISnapshot> SnapshotDiff::GetSnapshotFromDiffBase(const std::shared_ptr<ISnapshot>& source,
                                                                 const std::shared_ptr<ISnapshot>& diff,
                                                                 std::shared_ptr<ISnapshot>& restoredDiff) {
    // Cleared first, so the early null returns do not leave the caller's previous value in place.
    restoredDiff = nullptr;
    if (!source) return nullptr;
    if (typeid(*source) == typeid(PointCaptureModeSnapshot)) {
        auto* d = dynamic_cast<PointCaptureModeSnapshot*>(diff.get());
        // A null difference ends here too, because the cast of a null pointer yields null.
        if (!d) throw std::bad_cast();
        // A typed pointer is needed because the typed overload's output reference cannot bind to a
        // pointer to the interface.
        std::shared_ptr<PointCaptureModeSnapshot> restored;
        auto merged =
            GetSnapshotFromDiff(static_cast<const PointCaptureModeSnapshot&>(*source), *d, restored);
        restoredDiff = restored;
        return merged;
    }
    if (typeid(*source) == typeid(TeamDeathMatchModeSnapshot)) {
        auto* d = dynamic_cast<TeamDeathMatchModeSnapshot*>(diff.get());
        if (!d) throw std::bad_cast();
        std::shared_ptr<TeamDeathMatchModeSnapshot> restored;
        auto merged =
            GetSnapshotFromDiff(static_cast<const TeamDeathMatchModeSnapshot&>(*source), *d, restored);
        restoredDiff = restored;
        return merged;
    }
    return nullptr;
}

std::shared_ptr<PointCaptureModeSnapshot> SnapshotDiff::GetSnapshotFromDiff(
    const PointCaptureModeSnapshot& source, const PointCaptureModeSnapshot& diff,
    std::shared_ptr<PointCaptureModeSnapshot>& restoredDiff) {
    return MergeMode(source, diff, restoredDiff);
}

std::shared_ptr<TeamDeathMatchModeSnapshot> SnapshotDiff::GetSnapshotFromDiff(
    const TeamDeathMatchModeSnapshot& source, const TeamDeathMatchModeSnapshot& diff,
    std::shared_ptr<TeamDeathMatchModeSnapshot>& restoredDiff) {
    return MergeMode(source, diff, restoredDiff);
}

}  // namespace fox::matchnet
