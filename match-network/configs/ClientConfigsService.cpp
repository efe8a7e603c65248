/*
 * Selects one set of match rules by the player's battle total and publishes its records twice, in
 * the `Configs` list and in the container. `Load` also builds the item record from the items
 * service, then passes the chosen set to `RegisterConfigs`. `Unload` undoes this by naming each
 * type again, so a record type added to the registration needs its own line there.
 */
#include "match-network/configs/ClientConfigsService.h"

#include <stdexcept>

#include "runtime/Format.h"
#include "shared-logic/definitions/IClientConfigDef.h"
#include "shared-logic/definitions/INetworkDef.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/modules/progression/ProgressionModule.h"

namespace fox::matchnet {

namespace {

// The first match wins, and null means none. The pointer leads into the caller's vector and holds
// only as long as that vector is not changed.
const ConfigForBattle* FindEntry(const std::vector<ConfigForBattle>& entries, std::int32_t battle) {
    for (const ConfigForBattle& entry : entries)
        if (entry.Battle == battle) return &entry;
    return nullptr;
}

}  // namespace

void ClientConfigsService::Load() {
    // The items service is not required: without it the item record is built from an empty map.
    if (!_SharedLogic || !_ClientConfigVersionsLibrary || !_Container)
        throw std::logic_error("ClientConfigsService needs the shared rules, its library and the container");
    // Has to be set before `RegisterConfigs`, which registers it along with the records of the
    // set.
    _ItemConfig = std::make_shared<matchnet::match::ItemConfig>(GetClientDefinitionsConfig());
    auto progression = _SharedLogic->GetModule<shared::ProgressionModule>();
    if (!progression) throw std::logic_error("ClientConfigsService needs the progression module");
    const std::int32_t battles = progression->BattleTotal();
    const auto& entries = _ClientConfigVersionsLibrary->ConfigsForBattles;
    const ConfigForBattle* entry = FindEntry(entries, battles);
    // Only an exact number counts, not the nearest one. With entries for -1, 0 and 1, a player
    // with 2 battles gets the -1 set.
    if (!entry) entry = FindEntry(entries, ConfigForBattle::kDefaultBattle);
    if (!entry)
        throw std::runtime_error(
            rt::Format("No match configs for battle {0} and no default set (Battle -1)", battles));
    RegisterConfigs(entry->version);
}

void ClientConfigsService::RegisterConfigs(const ClientConfigVersion& version) {
    // The template type is deduced from each pointer, so a record is registered under its own
    // type, the one `Unload` uses to remove it.
    RegisterConfig(version.ControlPointsConfig);
    RegisterConfig(version.TimeConfig);
    RegisterConfig(version.TenderConfig);
    RegisterConfig(version.PointsConfigAllMods);
    RegisterConfig(version.HealthSynchronizationConfig);
    RegisterConfig(version.SpawnConfig);
    RegisterConfig(version.AiConfig);
    RegisterConfig(version.PointsValuesConfig());
    RegisterConfig(_ItemConfig);
    RegisterConfig(version.AchievementProcessorsConfigsLibrary());
}

void ClientConfigsService::Unload() {
    // Every record goes, TenderConfig too, and the list empties: the next match registers afresh and
    // its room gets no records of this one.
    if (_Container) {
        _Container->Unregister<matchnet::match::TimeConfig>();
        _Container->Unregister<matchnet::match::ControlPointsConfig>();
        _Container->Unregister<matchnet::match::HealthSynchronizationConfig>();
        _Container->Unregister<matchnet::match::SpawnConfig>();
        _Container->Unregister<matchnet::match::PointsValuesConfig>();
        _Container->Unregister<matchnet::match::PointsConfigAllMods>();
        _Container->Unregister<matchnet::match::AIConfig>();
        _Container->Unregister<matchnet::match::ItemConfig>();
        _Container->Unregister<matchnet::match::AchievementProcessorsConfigsLibrary>();
        _Container->Unregister<matchnet::match::TenderConfig>();
    }
    _Configs.clear();
}

// One pass over an item's definitions finds its key, tells whether it is a client item, and
// collects its network definitions.
matchnet::match::ItemConfig::DefinitionsMap ClientConfigsService::GetClientDefinitionsConfig() const {
    matchnet::match::ItemConfig::DefinitionsMap map;
    if (!_ItemsService) return map;
    for (const auto& [id, wrapped] : _ItemsService->WrappedDefinitions()) {
        const auto& definitions = wrapped ? wrapped->Definitions : nullptr;
        if (!definitions || !definitions->Defs) continue;
        bool clientConfig = false;
        std::shared_ptr<shared::protocol::ItemDef> itemDef;
        auto network = std::make_shared<shared::protocol::ItemDefinitionData>();
        for (const auto& def : *definitions->Defs) {
            if (!def) continue;
            // The three tests are independent, so one definition can satisfy several. Only the
            // first `ItemDef` becomes the key.
            if (dynamic_cast<const shared::protocol::IClientConfigDef*>(def.get())) clientConfig = true;
            if (!itemDef) itemDef = std::dynamic_pointer_cast<shared::protocol::ItemDef>(def);
            if (dynamic_cast<const shared::protocol::INetworkDef*>(def.get())) network->Defs->push_back(def);
        }
        // An item needs both the client marker and an `ItemDef`. One without network definitions
        // still gets an entry, with nothing collected for it.
        if (!clientConfig || !itemDef) continue;
        map[itemDef] = network;
    }
    return map;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ClientConfigsService)
