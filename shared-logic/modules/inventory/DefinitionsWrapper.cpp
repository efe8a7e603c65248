#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

#include <charconv>
#include <iterator>

#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/LevelData.h"

namespace fox::shared {

DefinitionsWrapper::DefinitionsWrapper(
    const rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>& definitions) {
    for (const auto& [id, data] : definitions) {
        auto wrapped = std::make_shared<shared::protocol::WrappedDefinitionsData>(data);
        WrappedDatas.Add(id, wrapped);
        const size_t cut = id.rfind('_');
        if (cut == std::string::npos) continue;
        const std::string suffix = id.substr(cut + 1);
        std::int64_t level = 0;
        auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), level);
        // Only the text std::to_string would give: "X_01" is not looked up as level 1.
        if (error == std::errc() && end == suffix.data() + suffix.size() && std::to_string(level) == suffix &&
            level >= 0)
            levels_[id.substr(0, cut)].emplace(level, std::move(wrapped));
    }
}

std::shared_ptr<shared::protocol::ItemDefinitionData> DefinitionsWrapper::Find(
    const std::string& definitionId) const {
    auto it = WrappedDatas.find(definitionId);
    return it == WrappedDatas.end() || !it->second ? nullptr : it->second->Definitions;
}

void DefinitionsWrapper::WrapDefinitions(shared::protocol::Item& item) const {
    auto defId = item.GetData<shared::protocol::DefIdData>();
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    if (!defId || !wrapped) return;
    static const std::string none;
    const std::string& id = defId->Id.HasValue() ? *defId->Id : none;
    std::shared_ptr<shared::protocol::ItemDefinitionData> found;
    if (auto level = item.GetData<shared::protocol::LevelData>()) {
        const std::int64_t wanted = level->Level == 0 ? 1 : level->Level;
        auto known = levels_.find(id);
        if (wanted < 0) {
            // Never a level of the table: only an id spelled with the sign names definitions.
            found = Find(id + "_" + std::to_string(wanted));
        } else if (known != levels_.end()) {
            // "<id>_<level>" is a key exactly when the level is one of the id's levels.
            if (auto at = known->second.find(wanted); at != known->second.end() && at->second)
                found = at->second->Definitions;
        }
        // Then level - 1, - 2, ... down to 0: the highest level below the stored one that exists.
        if (!found && known != levels_.end()) {
            auto it = known->second.lower_bound(static_cast<std::int64_t>(level->Level));
            if (it != known->second.begin() && std::prev(it)->second)
                found = std::prev(it)->second->Definitions;
        }
    } else {
        found = Find(id);
    }
    if (found) wrapped->Definitions = found;
}

}  // namespace fox::shared
