#pragma once

#include <optional>

#include "core/di/ObjectPtr.h"
#include "runtime/Object.h"

namespace fox::core {

// What a context needs of a composite data record of the battle (the record type itself belongs to
// the match data model, above this layer).
class ICompositeData {
    FOX_INTERFACE(ICompositeData, "FG.Core.Contexts.ICompositeData")
public:
    // The integer of the record's id; none when the record has no id.
    virtual std::optional<int> GetDataId() const = 0;
    // The record's typed view of class `group` (an object of exactly that type), built once per
    // record and type; null when the record lacks what the view needs.
    virtual ObjectPtr GetDataGroup(const rt::Type& group) = 0;
};

}  // namespace fox::core
