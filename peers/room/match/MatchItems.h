#pragma once

#include <filesystem>
#include <memory>

#include "shared-logic/data/Item.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::peers::matchhost {

// The item definitions the match host prices damage with, by definition id: each item's ItemDef with
// its damage, shot, grenade, upgrade, group and prefab rows (what the damage bound reads).
std::shared_ptr<const shared::DefinitionsWrapper> MatchItems(const shared::Definitions& definitions);
// The same from a content folder's definitions; null (with a warning) when they cannot be loaded.
std::shared_ptr<const shared::DefinitionsWrapper> LoadMatchItems(const std::filesystem::path& folder);

// One definition row of a match item, null when the item carries none of that kind.
template <class T>
std::shared_ptr<T> DefOf(const shared::protocol::Item& item) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    return wrapped ? wrapped->Get<T>() : nullptr;
}

}  // namespace fox::peers::matchhost
