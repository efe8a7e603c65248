/*
 * Turns each announced inventory into a queue of small tasks and works it off a few at a time,
 * then hands out the results by path. AddTask decides what an item needs from the start of its
 * group path, LoadNextPart runs the tasks, and these fill the two maps that GetResource reads.
 * Queuing and running are separate, so an inventory can arrive before the first step or in the
 * middle of the pass. A path whose task has not run yet is answered with null.
 */
#include "match-network/prewarm/UnitResourcesPreWarmProcessor.h"

#include "core/formatting/NumbersLibrary.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"

namespace fox::matchnet {

namespace {

// A missing definition or an unset path gives an empty string, and the callers queue a model task
// with it all the same.
std::string PrefabPathOf(const shared::protocol::Item& item) {
    auto prefab = matchnet::protocol::ItemClientExtensions::ItemDefinition<shared::ItemPrefabDef>(item);
    return prefab ? prefab->PrefabPath.ValueOr(std::string()) : std::string();
}

// A text shorter than the prefix simply compares unequal: "Weap" does not start with "Weapon", and
// nothing throws.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

UnitResourcesPreWarmProcessor::UnitResourcesPreWarmProcessor(
    std::shared_ptr<core::IResourceLoaderService> loader, std::shared_ptr<core::SignalBus> bus,
    std::shared_ptr<const ItemConfigsService> configs)
    : BattlePreWarmProcessBase(std::move(loader)),
      _SignalBus(std::move(bus)),
      _ItemConfigs(std::move(configs)) {
    // The host is made here and not in a loading step, because AddTask passes its transform to
    // tasks that may be queued before the first step.
    auto* host = engine::GameObject::Create("UnitResourcesHost");
    host->transform()->set_position(engine::Vector3{0, 1, 0} *
                                    static_cast<float>(core::NumbersLibrary::HEIGHT_LOADED_OBJECTS));
    engine::Object::DontDestroyOnLoad(host);
    _UnitResourcesHost = engine::Ref<engine::GameObject>(host);
}

void UnitResourcesPreWarmProcessor::AddTask(const shared::protocol::Inventory& inventory) {
    // The participant's first equipment set decides which upgrades its weapons wear.
    const shared::protocol::ItemEquip* equipmentSet = nullptr;
    for (const auto& item : inventory.Items()) {
        auto id = item ? item->GetData<shared::protocol::DefIdData>() : nullptr;
        if (!id || id->Id.ValueOr(std::string()) != "EQUIPMENT_BOX") continue;
        auto equipment = item->GetData<shared::protocol::EquipmentData>();
        if (equipment && equipment->ItemEquips && !equipment->ItemEquips->empty())
            equipmentSet = equipment->ItemEquips->front().get();
        // Only the first equipment box counts: if it holds no sets, equipmentSet stays null and
        // later boxes are not looked at.
        break;
    }
    engine::Transform* host = _UnitResourcesHost ? _UnitResourcesHost->transform() : nullptr;
    auto model = [&](const std::string& path) {
        _TaskToLoad.push_back(std::make_unique<ItemPreWarmTask>(path, host, ResourceLoaderService,
                                                                _LoadedResources, _LoadedReferences));
    };
    for (const auto& item : inventory.Items()) {
        if (!item) continue;
        auto group = matchnet::protocol::ItemClientExtensions::ItemDefinition<shared::ItemGroupDef>(*item);
        if (!group) continue;
        const std::string& path = group->GroupPath();
        // The prefixes overlap on purpose of the checks below: "Weapon/Ranged" also starts with
        // "Weapon", so a ranged weapon gets the audio task and everything in the next block.
        if (StartsWith(path, "Weapon/Ranged"))
            _TaskToLoad.push_back(std::make_unique<AudioPreWarmTask>(
                matchnet::protocol::ItemClientExtensions::ItemDefinition<shared::ItemNameDef>(*item)));
        if (StartsWith(path, "Weapon")) {
            model(PrefabPathOf(*item));
            // The default upgrades are read from the item's configs, which the match data does not carry.
            if (auto config = item->GetData<shared::protocol::ItemConfigData>(); config && _ItemConfigs)
                if (auto defId = item->GetData<shared::protocol::DefIdData>())
                    config->ItemConfigs = _ItemConfigs->GetItemConfigs(defId->Id.ValueOr(std::string()));
            // Runs after the configs are filled in, since the default upgrades come from them. No
            // result counts as an empty list, and the weapon still gets its own model and render
            // tasks.
            ItemList upgrades = matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(
                                    inventory, *item, equipmentSet, nullptr)
                                    .value_or(ItemList{});
            for (const auto& upgrade : upgrades) {
                if (upgrade) model(PrefabPathOf(*upgrade));
            }
            // Moves the upgrades away, so it has to stay below the loop that reads them.
            _TaskToLoad.push_back(
                std::make_unique<ItemRenderPreWarmTask<matchnet::protocol::WeaponConstructData>>(
                    matchnet::protocol::WeaponConstructData(item, std::move(upgrades)), _SignalBus));
        }
        if (StartsWith(path, "Consumable")) model(PrefabPathOf(*item));
        if (StartsWith(path, "Equipment") && !StartsWith(path, "Equipment/Char")) model(PrefabPathOf(*item));
    }
}

engine::Object* UnitResourcesPreWarmProcessor::GetResource(const core::BasePoolRequest& request) {
    const std::string path = request.Path.value_or(std::string());
    // A loaded reference is shared and stays in the map, so the same path can be asked for again
    // and again.
    if (dynamic_cast<const core::PoolRequest*>(&request)) {
        auto it = _LoadedReferences.find(path);
        return it == _LoadedReferences.end() ? nullptr : it->second.get();
    }
    auto it = _LoadedResources.find(path);
    if (it == _LoadedResources.end()) return nullptr;
    auto& list = it->second;
    // With three copies parked and the first destroyed, one call drops the first, returns the
    // second and leaves the third for the next call.
    while (!list.empty()) {
        engine::GameObject* instance = list.front().get();
        list.erase(list.begin());
        if (instance) return instance;  // one destroyed meanwhile is skipped
    }
    return nullptr;
}

void UnitResourcesPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        // The first step only advances. State 1 has no way onward, so the processor keeps taking
        // tasks that are added later.
        case 0: ++CurrentState; break;
        case 1:
            // A ranged weapon with two upgrades queues five tasks (one audio, three models, one
            // render), which take two calls: three, then two.
            for (int i = 0; i < ITEM_PER_FRAME && !_TaskToLoad.empty(); ++i) {
                // Taken off the queue before it runs, so an AddTask made from inside Run would
                // find the queue in order.
                std::unique_ptr<PreWarmUnitResourceTask> task = std::move(_TaskToLoad.front());
                _TaskToLoad.pop_front();
                task->Run();
            }
            break;
        default: break;
    }
}

void UnitResourcesPreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    if (_UnitResourcesHost) engine::Object::Destroy(_UnitResourcesHost.get());
    // Emptied so that a second Unload does not destroy the host again.
    _UnitResourcesHost = {};
    _LoadedResources.clear();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::UnitResourcesPreWarmProcessor)
