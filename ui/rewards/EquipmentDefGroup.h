/*
 * Gathers four related definition records into one value that exists only when complete, so a
 * caller holding a group can dereference its pointers without testing them.
 */
#pragma once

#include <memory>
#include <optional>

#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::ui {

// The definitions of an equipment item at one level.
struct EquipmentDefGroup {
    // The qualified type names keep each type distinct from the member that shares its name.
    std::shared_ptr<shared::protocol::ItemDef> ItemDef;
    std::shared_ptr<shared::ItemGroupDef> ItemGroupDef;
    std::shared_ptr<shared::ItemEquipmentDef> ItemEquipmentDef;
    std::shared_ptr<shared::ItemNameDef> ItemNameDef;

    // The group, when the wrapped definitions hold all four.
    static std::optional<EquipmentDefGroup> From(const shared::protocol::WrappedDefinitionsData& wrapped) {
        EquipmentDefGroup group{wrapped.Get<shared::protocol::ItemDef>(), wrapped.Get<shared::ItemGroupDef>(),
                                wrapped.Get<shared::ItemEquipmentDef>(), wrapped.Get<shared::ItemNameDef>()};
        // One missing record rejects the whole group. Values inside the records can still be
        // empty, so callers test those themselves.
        if (!group.ItemDef || !group.ItemGroupDef || !group.ItemEquipmentDef || !group.ItemNameDef)
            return std::nullopt;
        return group;
    }
};

}  // namespace fox::ui
