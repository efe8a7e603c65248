#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemGroupDef : public shared::protocol::Def {
    FOX_CLASS(ItemGroupDef, "CorvidLib.SharedLogic.ItemGroupDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> Group;

    // The group split at every "/" (empty parts kept), cached; no segments when Group is null.
    const std::vector<std::string>& GroupArray() const;
    // All segments but the last, joined with "/": Weapon/Rifle/X gives Weapon/Rifle, a single
    // segment the empty text.
    std::string ConstructGroupPath() const;
    // ConstructGroupPath, cached once it is not empty.
    const std::string& GroupPath() const;
    FOX_RECORD(ItemGroupDef, FOX_KEY(0, Id), FOX_KEY(1, Group))

private:
    mutable std::vector<std::string> group_array_;
    mutable std::string group_path_;
};

}  // namespace fox::shared
