#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::shared::protocol {

// Whether an item is unlocked.
class UnlockData : public rt::Object, public IData {
    FOX_CLASS(UnlockData, "CommonProtocol.Data.UnlockData", rt::Object, IData)
public:
    // Both fields empty: what decoding starts from.
    UnlockData() = default;
    // Locked, for a new set of those ids (a repeated id joins once).
    explicit UnlockData(const rt::List<std::shared_ptr<IdIntData>>& assignedTo)
        : UnlockedFor(rt::List<std::shared_ptr<IdIntData>>{}) {
        for (const auto& id : assignedTo) {
            bool present = false;
            for (const auto& in : *UnlockedFor) present = present || IdIntData::AreEqual(in.get(), id.get());
            if (!present) UnlockedFor->push_back(id);
        }
    }
    UnlockData(rt::List<std::shared_ptr<IdIntData>> unlockedFor, bool isUnlocked)
        : UnlockedFor(std::move(unlockedFor)), IsUnlocked(isUnlocked) {}

    // A set in the original: the ids in the order they joined it.
    rt::Nullable<rt::List<std::shared_ptr<IdIntData>>> UnlockedFor;
    bool IsUnlocked = false;

    void Unlock() { IsUnlocked = true; }
    FOX_RECORD(UnlockData, FOX_KEY(0, UnlockedFor), FOX_KEY(1, IsUnlocked))
};

}  // namespace fox::shared::protocol
