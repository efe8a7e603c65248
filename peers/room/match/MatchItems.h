#pragma once

#include <filesystem>
#include <memory>

#include "match-network/protocol/loadout/ContentLoadout.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::peers::matchhost {

// What the match host takes from a content folder to judge the units by: the loadouts they are built
// from (definitions, item configs, activators, the default inventory), every item definition by id, and
// the largest early-player damage buff of the match configs ("Config/ClientConfigVersionsLibrary.json").
struct MatchItems {
    // Null (with a warning) when the definitions cannot be loaded: then only developer damage passes.
    std::shared_ptr<const matchnet::loadout::ContentLoadout> Loadouts;
    std::shared_ptr<const shared::DefinitionsWrapper> Items;
    // At least 1; 1 when the configs cannot be read (with a warning).
    float MaxDamageBuff = 1.0f;

    static MatchItems Load(const std::filesystem::path& content);
};

// One definition row of a match item, null when the item carries none of that kind.
template <class T>
std::shared_ptr<T> DefOf(const shared::protocol::Item& item) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    return wrapped ? wrapped->Get<T>() : nullptr;
}

}  // namespace fox::peers::matchhost
