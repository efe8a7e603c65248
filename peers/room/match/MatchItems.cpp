#include "peers/room/match/MatchItems.h"

#include <exception>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "shared-logic/definitions/DefinitionsLoader.h"

namespace fox::peers::matchhost {
namespace {

using Index = rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>;

template <class T>
void Append(Index& index, const std::shared_ptr<shared::DefsList<T>>& rows) {
    if (!rows) return;
    for (const auto& row : *rows) {
        if (!row || !row->Id) continue;
        if (auto it = index.find(*row->Id); it != index.end()) it->second->Defs->push_back(row);
    }
}

}  // namespace

std::shared_ptr<const shared::DefinitionsWrapper> MatchItems(const shared::Definitions& definitions) {
    Index index;
    if (definitions.ItemDefs)
        for (const auto& row : *definitions.ItemDefs) {
            if (!row || !row->Id || index.ContainsKey(*row->Id)) continue;
            auto data = std::make_shared<shared::protocol::ItemDefinitionData>();
            data->Defs->push_back(row);
            index.Add(*row->Id, data);
        }
    Append(index, definitions.ItemDamageDefs);
    Append(index, definitions.ItemShootDefs);
    Append(index, definitions.ItemGrenadeDefs);
    Append(index, definitions.ItemUpgradeDefs);
    Append(index, definitions.ItemGroupDefs);
    Append(index, definitions.ItemPrefabDefs);
    return std::make_shared<const shared::DefinitionsWrapper>(index);
}

std::shared_ptr<const shared::DefinitionsWrapper> LoadMatchItems(const std::filesystem::path& folder) {
    try {
        shared::Definitions definitions;
        const auto result = shared::DefinitionsLoader::LoadFolder(definitions, folder);
        if (result.Loaded) return MatchItems(definitions);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("Match host: item definitions not loaded: ") + e.what());
        return nullptr;
    }
    core::ConsoleLog::LogWarning("Match host: item definitions of " + folder.string() +
                                 " not loaded: only developer damage passes");
    return nullptr;
}

}  // namespace fox::peers::matchhost
