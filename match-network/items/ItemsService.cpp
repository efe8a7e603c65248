/*
 * Prepares the item definitions at load and then answers lookups on them. Load keeps the two
 * modules, gives the inventory's items their configs, wraps the definitions, fills a level table
 * from the ids and swaps in rest poses; PostProcess then goes through the definitions one by one,
 * loading named resources and reading the level table. The definitions stay in the items module
 * and are changed in place, so other holders of them see the results.
 */
#include "match-network/items/ItemsService.h"

#include <charconv>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceStore.h"
#include "match-network/items/ItemRestDefScriptableObject.h"
#include "match-network/items/LoadedResource.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "runtime/Format.h"
#include "runtime/Json.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/definitions/records/ItemRecoilDef.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"
#include "shared-logic/definitions/records/ItemSightDef.h"

namespace fox::matchnet {

namespace {

// Pairs a path member with the member that receives the loaded object, as two closures over member
// pointers. Both downcast with static_cast, which checks nothing at run time, so the pair may only
// be applied to a definition whose type is TDef; the lookup by type in PostProcess provides that.
template <class TDef>
DefsPostProcessHelper::ResourceField Resource(rt::Nullable<std::string> TDef::*source,
                                              std::shared_ptr<rt::Object> TDef::*target) {
    return {[source](const shared::protocol::Def& def) {
                return (static_cast<const TDef&>(def).*source).ValueOr(std::string());
            },
            [target](shared::protocol::Def& def, std::shared_ptr<rt::Object> loaded) {
                std::shared_ptr<rt::Object>& slot = static_cast<TDef&>(def).*target;
                slot = std::move(loaded);
            }};
}

// The kinds whose fields name resources or are computed at load; every marked field is processed.
const rt::Dictionary<const rt::Type*, DefsPostProcessHelper>& PostProcessMap() {
    // Built on the first call and then kept. Keys are type addresses, so a lookup matches one
    // exact kind, and a new kind takes part only once it is added here.
    static const auto map = [] {
        rt::Dictionary<const rt::Type*, DefsPostProcessHelper> m;
        m.Add(&rt::TypeOf<shared::ItemDamageDef>(),
              {{Resource(&shared::ItemDamageDef::DistributionPath, &shared::ItemDamageDef::_Distribution)}});
        m.Add(&rt::TypeOf<shared::ItemConsumeDef>(),
              {{Resource(&shared::ItemConsumeDef::StrategyActivatorPath,
                         &shared::ItemConsumeDef::_Activator)}});
        m.Add(&rt::TypeOf<shared::ItemGamePlayDef>(),
              {{Resource(&shared::ItemGamePlayDef::GamePlayDataActivatorPath,
                         &shared::ItemGamePlayDef::_GamePlayData)}});
        m.Add(&rt::TypeOf<shared::ItemGrenadeDef>(),
              {{Resource(&shared::ItemGrenadeDef::TechDataPath, &shared::ItemGrenadeDef::_TechData)}});
        m.Add(&rt::TypeOf<shared::ItemRecoilDef>(),
              {{Resource(&shared::ItemRecoilDef::RotationHandleDistributionPath,
                         &shared::ItemRecoilDef::_RecoilRotationHandleDistribution),
                Resource(&shared::ItemRecoilDef::MoveHandleDistributionPath,
                         &shared::ItemRecoilDef::_RecoilMoveHandleDistribution)}});
        m.Add(&rt::TypeOf<shared::ItemSightDef>(),
              {{Resource(&shared::ItemSightDef::AimingUI, &shared::ItemSightDef::_AimingUIPrefab)}});
        m.Add(&rt::TypeOf<shared::ItemMaxLevelDef>(), {{}, true});
        return m;
    }();
    return map;
}

// The id split at its last "_" when the tail is an integer.
bool SplitLevel(const std::string& id, std::string& head, std::int32_t& level) {
    // "RIFLE_AR_5" gives head "RIFLE_AR" and level 5; "RIFLE_AR" has the tail "AR" and fails. head
    // is written only on success, while level can already be changed by a failed parse, as with
    // the tail "5x".
    const auto at = id.rfind('_');
    if (at == std::string::npos) return false;
    const char* first = id.data() + at + 1;
    const char* last = id.data() + id.size();
    // std::from_chars accepts no leading plus, so one is skipped; a tail of just "+" then counts
    // as empty.
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    auto [end, ec] = std::from_chars(first, last, level);
    if (ec != std::errc() || end != last) return false;
    head = id.substr(0, at);
    return true;
}

std::string DefIdOf(const shared::protocol::Item& item) {
    auto id = item.GetData<shared::protocol::DefIdData>();
    return id ? id->Id.ValueOr(std::string()) : std::string();
}

}  // namespace

// An absent key keeps the value the definition had; a present one replaces the whole vector, and a
// value that is not an array throws. Def() must not be null here.
void ItemRestDefScriptableObject::ReadJson(const nlohmann::json& data) {
    if (data.contains("Position")) Def()->Position = data.at("Position").get<std::vector<float>>();
    if (data.contains("Rotation")) Def()->Rotation = data.at("Rotation").get<std::vector<float>>();
}

const DefsPostProcessHelper* ItemsService::PostProcessHelperOf(const rt::Type& type) {
    return PostProcessMap().TryGetValue(&type);
}

void ItemsService::LoadService() {
    if (!_SharedLogic) throw std::logic_error("ItemsService loaded without the shared logic");
    Load(_SharedLogic->GetModule<shared::ItemsModule>(), _SharedLogic->GetModule<shared::InventoryModule>());
}

void ItemsService::Load(std::shared_ptr<shared::ItemsModule> itemsModule,
                        std::shared_ptr<shared::InventoryModule> inventoryModule) {
    // Checked before any member is assigned, so a refused call leaves the earlier state as it was.
    if (!itemsModule) throw std::logic_error("ItemsService loaded without the items module");
    _ItemsModule = std::move(itemsModule);
    _InventoryModule = std::move(inventoryModule);
    AttachConfigs();
    _DefinitionsWrapper = shared::DefinitionsWrapper(_ItemsModule->ItemDefinitionDatas);
    // Must run before the PostProcess loop, which looks maximum levels up in the table filled
    // here.
    CountLevels();
    // Without a resource loader the poses are left alone, yet the loop below still runs, since
    // maximum levels need no resources.
    if (_ResourceLoaderService) OverrideRestPositions();
    for (const auto& [id, definitions] : _ItemsModule->ItemDefinitionDatas)
        if (definitions && definitions->Defs)
            for (const auto& def : *definitions->Defs)
                if (def) PostProcess(*def);
}

std::shared_ptr<shared::protocol::Inventory> ItemsService::Inventory() const {
    return _InventoryModule ? _InventoryModule->Inventory() : nullptr;
}

const ItemsService::DefinitionMap& ItemsService::Definitions() const {
    // Gives the returned reference something lasting to bind to before the first Load.
    static const DefinitionMap empty;
    return _ItemsModule ? _ItemsModule->ItemDefinitionDatas : empty;
}

std::shared_ptr<shared::protocol::WrappedDefinitionsData> ItemsService::GetWrappedDefinitionDataById(
    const std::string& id) const {
    const auto* wrapped = _DefinitionsWrapper.WrappedDatas.TryGetValue(id);
    return wrapped ? *wrapped : nullptr;
}

void ItemsService::AttachConfigs() {
    auto inventory = Inventory();
    if (!inventory) return;
    // Null items and items without ItemConfigData are passed over; with no config service,
    // ItemConfigs is reset to null instead of keeping an older value.
    for (const auto& item : inventory->Items())
        if (auto config = item ? item->GetData<shared::protocol::ItemConfigData>() : nullptr)
            config->ItemConfigs =
                _ItemConfigsService ? _ItemConfigsService->GetItemConfigs(DefIdOf(*item)) : nullptr;
}

void ItemsService::CountLevels() {
    // Levels from an earlier Load would otherwise survive for names that are gone.
    _LevelsDictionary.Clear();
    for (const auto& [id, definitions] : _ItemsModule->ItemDefinitionDatas) {
        std::string head;
        std::int32_t level = 0;
        if (!SplitLevel(id, head, level)) continue;
        // An id met later replaces the number stored for the same head: RIFLE_AR_4 followed by
        // RIFLE_AR_5 leaves 5.
        if (std::int32_t* known = _LevelsDictionary.TryGetValue(head))
            *known = level;
        else
            _LevelsDictionary.Add(head, level);
    }
}

bool ItemsService::IsSafePath(const std::string& itemId, const std::string& path) const {
    // An empty result from Normalize is read as a refusal; callers then skip the load.
    if (!engine::ResourceStore::Normalize(path).empty()) return true;
    core::ConsoleLog::LogError("Refused the resource path of item " + itemId +
                               " outside the resources: " + path);
    return false;
}

void ItemsService::OverrideRestPositions() {
    core::ConsoleLog::Log("Try override prefabs dependent defs");
    bool replaced = false;
    for (const auto& [id, definitions] : _ItemsModule->ItemDefinitionDatas) {
        if (!definitions || !definitions->Defs) continue;
        auto prefab =
            matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemPrefabDef>(*definitions);
        if (!prefab) continue;
        const std::string prefabPath = prefab->PrefabPath.ValueOr(std::string());
        // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
        // "Weapons/Rifle" gives "Rifle"; a path ending in a slash gives an empty name and the item
        // is skipped.
        const std::string name = prefabPath.substr(prefabPath.rfind('/') + 1);
        if (name.empty()) continue;
        auto load = [&, &itemId = id](const std::string& path) -> ItemRestDefScriptableObject* {
            if (!IsSafePath(itemId, path)) return nullptr;
            return _ResourceLoaderService->LoadResource<ItemRestDefScriptableObject>(path);
        };
        // Tried from specific to general: the prefab's name, the last entry of the item's group
        // array, then the common default. The first asset found ends the search, even if it has no
        // Def.
        auto* loaded = load("DefOverriders/" + name + "/ItemRestPositionDef");
        if (!loaded)
            if (auto group = matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(
                    *definitions);
                group && !group->GroupArray().empty())
                loaded = load("DefOverriders/" + group->GroupArray().back() + "/ItemRestPositionDef");
        if (!loaded) loaded = load("DefOverriders/ItemRestPositionDef");
        if (!loaded || !loaded->Def()) continue;
        for (auto& def : *definitions->Defs) {
            // typeid compares exact types, so a derived pose is left alone. Only the first match
            // is replaced, by a copy, because several items can load the same asset and each needs
            // its own Id.
            if (!def || typeid(*def) != typeid(shared::ItemRestPositionDef)) continue;
            // The item keeps its own id on the pose that replaces its own.
            auto replacement = std::make_shared<shared::ItemRestPositionDef>(*loaded->Def());
            replacement->Id = def->Id;
            def = replacement;
            replaced = true;
            break;
        }
    }
    if (!replaced) core::ConsoleLog::LogError("There is no redefined defs");
}

void ItemsService::PostProcess(shared::protocol::Def& def) {
    const DefsPostProcessHelper* helper = PostProcessHelperOf(def.GetType());
    if (!helper || !helper->HasAttribute()) return;
    const std::string id = def.Id.ValueOr(std::string());
    for (const auto& field : helper->ResourceFields) {
        const std::string path = field.SourceField(def);
        // The empty test comes first so that a field naming no resource is passed over without an
        // error message. A skipped field keeps what its target held.
        if (path.empty() || !_ResourceLoaderService || !IsSafePath(id, path)) continue;
        engine::Object* resource = _ResourceLoaderService->LoadResource(rt::TypeOf<engine::Object>(), path);
        if (!resource) {
            // The load goes on: one missing asset does not keep the client from starting.
            core::ConsoleLog::LogError(rt::Format("Cant load resource for item {0} def {1} at path {2}", id,
                                                  def.GetType().Name(), path));
            continue;
        }
        field.TargetField(def, std::make_shared<LoadedResource>(resource));
    }
    if (helper->CalculateAtRuntime)
        if (auto* maxLevel = dynamic_cast<shared::ItemMaxLevelDef*>(&def)) {
            std::string head;
            std::int32_t level = 0;
            // An id without a level leaves MaxLevel as it was.
            if (!SplitLevel(id, head, level)) return;
            const std::int32_t* known = _LevelsDictionary.TryGetValue(head);
            // The id comes from the definition, the table from the dictionary's keys. A head that
            // no key produced throws here and ends Load, leaving later definitions unprocessed.
            if (!known)
                throw std::out_of_range("The given key '" + head + "' was not present in the dictionary.");
            maxLevel->MaxLevel = *known;
        }
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ItemsService)
