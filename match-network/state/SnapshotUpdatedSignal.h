#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"

namespace fox::matchnet {

// A stored snapshot announced to the battle: the whole state and what changed (for a whole snapshot
// the same object).
template <class T>
class SnapshotUpdatedSignal final : public rt::Object {
    FOX_INLINE_CLASS(SnapshotUpdatedSignal, TypeName(), rt::Object)
public:
    SnapshotUpdatedSignal(std::shared_ptr<T> snapshot, std::shared_ptr<T> restoredDiffSnapshot)
        : Snapshot(std::move(snapshot)), RestoredDiffSnapshot(std::move(restoredDiffSnapshot)) {}

    std::shared_ptr<T> Snapshot;
    std::shared_ptr<T> RestoredDiffSnapshot;

private:
    static const char* TypeName() {
        static const std::string name =
            "Signals.Gameplay.Gameplay.SnapshotUpdatedSignal`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::matchnet
