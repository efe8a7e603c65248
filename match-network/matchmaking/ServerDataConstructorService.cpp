#include "match-network/matchmaking/ServerDataConstructorService.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "match-network/items/DataActivators.h"
#include "match-network/matchmaking/ConsumableSelectionStrategy.h"
#include "match-network/matchmaking/NotConsumableSelectionStrategy.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/extensions/RecordExtensions.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "runtime/Guid.h"
#include "shared-logic/data/ComplexData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/inventory/DefaultInventoryConstructor.h"
#include "shared-logic/modules/inventory/InventoryModule.h"

namespace fox::matchnet {

namespace {

using ChosenMap = rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>;

std::string DefIdOf(const shared::protocol::Item& item) {
    auto id = item.GetData<shared::protocol::DefIdData>();
    return id ? id->Id.ValueOr(std::string()) : std::string();
}

std::int32_t ItemIdOf(const shared::protocol::Item& item) {
    auto id = item.GetData<shared::protocol::IdIntData>();
    return id ? id->Id : 0;
}

// The avatars the player can pick, as the resource's id list says.
std::int32_t CountAvatars() {
    auto* asset = engine::Resources::Load<engine::TextAsset>("Avatars/AvatarsIds");
    if (!asset) return 0;
    auto ids = nlohmann::json::parse(asset->text(), nullptr, false);
    return ids.is_array() ? static_cast<std::int32_t>(ids.size()) : 0;
}

}  // namespace

void ServerDataConstructorService::Load() {
    if (_SignalBus)
        _SignalBus->Subscribe<TestBotEquipSignal>([this](const TestBotEquipSignal&) { OnTestBotEquip(); },
                                                  this);
    if (!_ItemsService)
        throw std::logic_error("ServerDataConstructorService loaded without the items service");
    _Defs = _ItemsService->Definitions();
    _GroupedDefs.Clear();
    for (const auto& [id, definition] : _Defs) {
        if (!definition) continue;
        auto group =
            matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(*definition);
        if (!group) continue;
        for (const auto& segment : group->GroupArray()) {
            if (std::find(Groups.begin(), Groups.end(), segment) == Groups.end()) continue;
            _GroupedDefs[segment].Add(id, GroupedDef(definition));
            break;
        }
    }
    _AvailableAvatarsCount = CountAvatars();
}

std::shared_ptr<shared::Definitions> ServerDataConstructorService::Defs() const {
    return _Definitions ? _Definitions->Data() : nullptr;
}

std::int32_t ServerDataConstructorService::LevelCount() const {
    const auto defs = Defs();
    return defs && defs->PlayerLevelsDefs ? static_cast<std::int32_t>(defs->PlayerLevelsDefs->size()) : 0;
}

std::string ServerDataConstructorService::GetNickName(bool isBot) {
    if (!isBot) {
        auto account = _SharedLogic ? _SharedLogic->GetModule<shared::AccountInfoModule>() : nullptr;
        return account ? account->Username().ValueOr(std::string()) : std::string();
    }
    const auto defs = Defs();
    const auto names = defs ? defs->BotNicknamesDefs : nullptr;
    if (!names || names->empty()) throw std::out_of_range("No bot nicknames");
    const auto& entry =
        names->at(static_cast<size_t>(_Random->Next(0, static_cast<std::int32_t>(names->size()))));
    return entry ? entry->Nickname.ValueOr(std::string()) : std::string();
}

std::string ServerDataConstructorService::GetPlayerId(bool isBot) {
    if (isBot) return rt::Guid::NewGuid().ToString();
    return _SharedLogic ? _SharedLogic->PlayerId().ToString() : std::string();
}

std::int32_t ServerDataConstructorService::GetAvatarIndex(bool isBot) {
    if (isBot) return _Random->Next(0, std::max(0, _AvailableAvatarsCount));
    auto account = _SharedLogic ? _SharedLogic->GetModule<shared::AccountInfoModule>() : nullptr;
    return account ? account->AvatarId() : 0;
}

std::shared_ptr<shared::protocol::ExperienceData> ServerDataConstructorService::GetExperienceData(
    bool isBot, std::int32_t botLevel) {
    if (!isBot) {
        if (auto experience = _SharedLogic ? _SharedLogic->GetModule<shared::ExperienceModule>() : nullptr) {
            player_experience_->Experience = experience->Experience();
            player_experience_->Level = experience->Level();
            player_experience_->NextLevelExperience = experience->NextLevelExperience();
            player_experience_->PreviousLevelExperience = experience->PreviousLevelExperience();
        }
        return player_experience_;
    }
    const auto defs = Defs();
    const auto levels = defs ? defs->PlayerLevelsDefs : nullptr;
    if (!levels || levels->empty()) throw std::out_of_range("No player level definitions");
    if (!level_map_built_) {
        for (const auto& def : *levels)
            if (def) _LevelExperienceMap[def->Level] = def->Experience;
        level_map_built_ = true;
    }
    const std::int32_t count = static_cast<std::int32_t>(levels->size());
    const std::int32_t last = levels->back() ? levels->back()->Experience : 0;
    std::int32_t upper = 0;
    std::int32_t next = 0;
    if (botLevel < count) {
        upper = next = _LevelExperienceMap.at(botLevel + 1);
    } else {
        upper = 2 * last;
        next = last;
    }
    auto data = std::make_shared<shared::protocol::ExperienceData>();
    data->Experience = _Random->Next(_LevelExperienceMap.at(botLevel), upper);
    data->Level = botLevel;
    data->NextLevelExperience = next;
    return data;
}

std::shared_ptr<matchnet::match::UnitServerData> ServerDataConstructorService::GetUnitServerData(
    const std::string& unitId, bool isBot, std::int32_t botLevel) {
    const ComplexInventory inventory = isBot ? GetBotInventory(botLevel) : GetPlayerInventory();
    auto data = std::make_shared<matchnet::match::UnitServerData>();
    data->MaxHealthEquipmentMapData = inventory.MaxHealthMapData;
    data->UnitId = std::make_shared<shared::protocol::IdStringData>(std::string("UNIT_") +
                                                                    (isBot ? "BOT_" : "") + unitId);
    data->WriteInventory(*inventory.Inventory);
    return data;
}

void ServerDataConstructorService::AddItem(shared::protocol::Inventory& inventory, ChosenMap& chosen,
                                           const std::string& group, std::int32_t botLevel) {
    const GroupedDefs* candidates = _GroupedDefs.TryGetValue(group);
    if (!candidates)
        throw std::out_of_range("The given key '" + group + "' was not present in the dictionary.");
    std::shared_ptr<shared::protocol::ItemDefinitionData> definition;
    if (group == "Heal" || group == "Grenade") {
        definition =
            ConsumableSelectionStrategy().GetItem(*candidates, group, botLevel, _MatchmakingSettings.ItemCap);
    } else {
        definition = NotConsumableSelectionStrategy(*_Random).GetItem(*candidates, group, botLevel,
                                                                      _MatchmakingSettings.ItemCap);
    }
    const std::string id = GroupedDef::DefinitionId(*definition);
    chosen.Add(id, definition);
    auto nameDef = matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemNameDef>(*definition);
    const std::string name = nameDef ? nameDef->Name.ValueOr(std::string()) : std::string();
    std::int32_t amount = 0;
    if (const auto defs = Defs(); defs && defs->DefaultItemDefs)
        for (const auto& def : *defs->DefaultItemDefs)
            if (def && def->Name.ValueOr(std::string()) == name) {
                amount = def->Amount;
                break;
            }
    for (const auto& [accepts, add] : shared::DefaultInventoryConstructor::ConstructActions())
        if (accepts(*definition)) add(inventory, name, GroupedDef::ParseLevel(id), amount);
}

void ServerDataConstructorService::AddDefaultUpgrades(shared::protocol::Inventory& inventory,
                                                      ChosenMap& chosen) {
    std::set<std::string> added;
    const auto items = inventory.Items();
    for (const auto& item : items) {
        auto container = _ItemConfigsService ? _ItemConfigsService->GetItemConfigs(DefIdOf(*item)) : nullptr;
        auto defaults = container ? container->GetConfig<ItemDefaultUpgradesConfig>() : nullptr;
        if (!defaults) continue;
        for (const auto& name : defaults->Upgrades) {
            if (added.count(name)) continue;
            for (const auto& [id, definition] : _Defs) {
                auto nameDef =
                    definition ? matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemNameDef>(
                                     *definition)
                               : nullptr;
                if (!nameDef || nameDef->Name.ValueOr(std::string()) != name) continue;
                shared::DefaultInventoryConstructor::AddSets(inventory, name, GroupedDef::ParseLevel(id), 1);
                chosen.Add(id, definition);
                added.insert(name);
                break;
            }
        }
    }
}

ComplexInventory ServerDataConstructorService::GetBotInventory(std::int32_t botLevel) {
    auto inventory = std::make_shared<shared::protocol::Inventory>();
    ChosenMap chosen;
    for (const char* group : Groups) AddItem(*inventory, chosen, group, botLevel);

    std::shared_ptr<shared::protocol::EquipmentData> equipment;
    for (const auto& item : inventory->Items())
        if ((equipment = item->GetData<shared::protocol::EquipmentData>())) break;
    if (!equipment) throw rt::NullReferenceException();
    for (const auto& item : inventory->Items()) {
        if (item->GetData<shared::protocol::EquipmentData>()) continue;
        auto id = item->GetData<shared::protocol::IdIntData>();
        auto entry = equipment->GetEquippedItem(id.get());
        if (!entry) entry = equipment->CreateEquipmentItem(id);
        entry->IsEquipped = true;
    }
    AddDefaultUpgrades(*inventory, chosen);

    const shared::DefinitionsWrapper wrapper(chosen);
    for (const auto& item : inventory->Items()) {
        wrapper.WrapDefinitions(*item);
        if (auto config = item->GetData<shared::protocol::ItemConfigData>())
            config->ItemConfigs =
                _ItemConfigsService ? _ItemConfigsService->GetItemConfigs(DefIdOf(*item)) : nullptr;
    }
    ItemList items = inventory->Items();
    const ComplexEquipmentMapData maps = GetComplexEquipmentMapData(*inventory);
    Activate(items, maps);
    return {std::make_shared<shared::protocol::Inventory>(items), maps.MaxHealth};
}

ComplexInventory ServerDataConstructorService::GetPlayerInventory() {
    auto module = _SharedLogic ? _SharedLogic->GetModule<shared::InventoryModule>() : nullptr;
    auto profile = module ? module->Inventory() : nullptr;
    // The default upgrades are read from the items' configs.
    if (profile)
        for (const auto& item : profile->Items())
            if (auto config = item ? item->GetData<shared::protocol::ItemConfigData>() : nullptr)
                config->ItemConfigs =
                    _ItemConfigsService ? _ItemConfigsService->GetItemConfigs(DefIdOf(*item)) : nullptr;
    ItemList items = ClientDataUtils::GetEquippedItems(profile.get());
    const ComplexEquipmentMapData maps = GetComplexEquipmentMapData(*profile);
    Activate(items, maps);
    for (const auto& set :
         ClientDataUtils::GetTrueEquipmentDataItems(*profile, _ItemsService->DefinitionsWrapper()))
        items.push_back(set);
    return {std::make_shared<shared::protocol::Inventory>(items), maps.MaxHealth};
}

ComplexEquipmentMapData ServerDataConstructorService::GetComplexEquipmentMapData(
    const shared::protocol::Inventory& inventory) const {
    shared::protocol::MaxHealthEquipmentMapData::MapType health;
    shared::protocol::ConsumableEquipmentMapData::MapType consumables;
    std::int32_t equippedSetId = 0;
    for (const auto& set : inventory.Items()) {
        auto equipment = set ? set->GetData<shared::protocol::EquipmentData>() : nullptr;
        if (!equipment) continue;
        ItemList upgrades;
        std::shared_ptr<shared::ItemEquipmentDef> character;
        if (equipment->ItemEquips)
            for (const auto& entry : *equipment->ItemEquips) {
                if (!entry || !entry->IsEquipped || !entry->ItemId) continue;
                auto item = ClientDataUtils::ItemById(inventory, entry->ItemId->Id);
                auto def =
                    matchnet::protocol::ItemClientExtensions::ItemDefinition<shared::ItemEquipmentDef>(*item);
                if (!def) continue;
                auto group =
                    matchnet::protocol::ItemClientExtensions::ItemDefinition<shared::ItemGroupDef>(*item);
                if (group && group->Group.ValueOr(std::string()).find("Char") != std::string::npos) {
                    character = def;
                    continue;
                }
                ItemList installed = matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(
                                         inventory, *item, entry.get(), nullptr)
                                         .value_or(ItemList{});
                if (installed.empty()) installed.push_back(item);
                upgrades.insert(upgrades.end(), installed.begin(), installed.end());
            }
        if (!character) throw rt::NullReferenceException();
        const std::int32_t hp = matchnet::protocol::DefinitionExtensions::GetHp(*character, &upgrades);
        const float armor = matchnet::protocol::DefinitionExtensions::GetArmor(*character, &upgrades);
        const std::int32_t grenades =
            matchnet::protocol::DefinitionExtensions::GetGrenadesCapacity(*character, &upgrades);
        const std::int32_t kits =
            matchnet::protocol::DefinitionExtensions::GetAidKitsCapacity(*character, &upgrades);
        const std::int32_t setId = ItemIdOf(*set);
        if (auto selected = set->GetData<shared::protocol::DefaultSelectedData>();
            selected && selected->IsDefaultSelected)
            equippedSetId = setId;
        health[setId] = std::make_shared<shared::protocol::MaxHealthData>(static_cast<float>(hp), armor);
        consumables[setId] = std::make_shared<shared::protocol::ConsumableEquipmentData>(grenades, kits);
    }
    return {std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(health), equippedSetId),
            std::make_shared<shared::protocol::ConsumableEquipmentMapData>(std::move(consumables),
                                                                           equippedSetId)};
}

void ServerDataConstructorService::Activate(ItemList& items, const ComplexEquipmentMapData& maps) const {
    shared::protocol::ComplexData equipmentMaps;
    if (maps.MaxHealth) equipmentMaps.Add(maps.MaxHealth);
    if (maps.Consumables) equipmentMaps.Add(maps.Consumables);
    for (auto& item : items) {
        auto gamePlay =
            item ? matchnet::protocol::ItemClientExtensions::ItemDefinition<shared::ItemGamePlayDef>(*item)
                 : nullptr;
        if (!gamePlay) continue;
        const DataActivator* activator = DataActivator::Of(*gamePlay);
        if (!activator) {
            auto itemDef =
                matchnet::protocol::ItemClientExtensions::ItemDefinition<shared::protocol::ItemDef>(*item);
            core::ConsoleLog::LogError("Activator for <b>" +
                                       (itemDef ? itemDef->Id.ValueOr(std::string()) : std::string()) +
                                       "</b> not found =(");
            continue;
        }
        auto records = activator->Activate(*item, &equipmentMaps);
        // The profile's own item stays as the rules keep it: the records go on a copy of what travels.
        std::shared_ptr<shared::protocol::Item> copy = matchnet::protocol::Clone(*item);
        if (_ItemsService) _ItemsService->WrapDefinitions(*copy);
        if (auto config = copy->GetData<shared::protocol::ItemConfigData>())
            config->ItemConfigs =
                _ItemConfigsService ? _ItemConfigsService->GetItemConfigs(DefIdOf(*copy)) : nullptr;
        for (auto& record : records) copy->Add(std::move(record));
        item = std::move(copy);
    }
}

void ServerDataConstructorService::OnTestBotEquip() {
    for (std::int32_t level = 1; level <= 50; ++level) GetBotInventory(level);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ServerDataConstructorService)
FOX_TYPE(fox::matchnet::TestBotEquipSignal)
