/*
 * Applies inventory changes requested through rules signals to one shared State, which is built
 * from the default records when there is none or restored from serialized bytes. Handlers reach
 * the items through Inv(), and count changes go on through ChangeCount, which picks a strategy by
 * item group and then announces the result on the bus and to the client. The strategy factory is
 * cached and points into the current inventory, so code that replaces State also resets it. Level
 * changes relink an item to its definitions right after the number changes. OnInjected has to run
 * first, as it creates the scheduled actions, the definitions wrapper and the subscriptions the
 * rest relies on.
 */
#include "shared-logic/modules/inventory/InventoryModule.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/modules/inventory/DefaultInventoryConstructor.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/ItemCountChangedSignal.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/SelectDefaultEquipmentSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockAllSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeLevelDependendItemsSignal.h"

namespace fox::shared {

using shared::protocol::Item;
using DataList = shared::protocol::CompositeData::DataList;

namespace {

// A null string reads as empty, so callers can build lookup keys and log text without a null
// check.
std::string Text(const rt::Nullable<std::string>& s) {
    return s.ValueOr(std::string());
}

// The size check comes first because std::equal reads as many characters from the second string as
// the first one holds. The cast to unsigned char is needed because std::tolower is undefined for
// negative char values.
bool EqualsIgnoreCase(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

InventoryModule::~InventoryModule() = default;

// The reference belongs to the current State. Don't keep it across a call that replaces State,
// such as MakeDefaultState or a restore.
shared::protocol::Inventory& InventoryModule::Inv() {
    return *Inventory();
}

const std::shared_ptr<shared::protocol::Inventory>& InventoryModule::Inventory() {
    if (!State) MakeDefaultState();
    // A State that exists but holds no inventory gets an empty one here, not the default items.
    if (!State->Inventory) State->Inventory = std::make_shared<shared::protocol::Inventory>();
    return State->Inventory;
}

std::shared_ptr<Item> InventoryModule::GetExpItem() {
    static const std::string experience = "EXPERIENCE";
    return inventory::FirstWithDefId(Inv(), experience);
}

// Builds the factory on first use and keeps it until State is replaced. The context takes raw
// pointers to the scheduled actions, the bus and the default equipment list, so those must already
// exist and must outlive the factory.
ChangeCountStrategyFactory& InventoryModule::ChangeCountFactory() {
    if (!changeCountFactory_) {
        ChangeCountStrategyFactory::Ctx ctx;
        ctx.CardGained = CardGained.get();
        ctx.FirstCardItemDrop = FirstCardItemDrop.get();
        // This pointer ties the factory to one inventory object. Without the
        // changeCountFactory_.reset() calls beside each assignment of State, later count changes
        // would still work on the old inventory.
        ctx.Inventory = &Inv();
        ctx.CurrencyGained = CurrencyGained.get();
        ctx.SignalBus = _SignalBus.get();
        ctx.DefaultEquipmentDefs = _DefaultEquipmentDefs.get();
        ctx.DefinitionsWrapper = &_DefinitionsWrapper;
        // Found in the container rather than injected: its header leads back to this one.
        if (Container() && Container()->IsRegistred<ContractModule>())
            ctx.ContractModule = Container()->Resolve<ContractModule>();
        changeCountFactory_.emplace(ctx);
    }
    return *changeCountFactory_;
}

void InventoryModule::OnInjected() {
    CardGained = std::make_unique<ScheduledAction<std::int32_t>>(ScheduledActionCaller());
    CardSpent = std::make_unique<ScheduledAction<std::int32_t, std::string>>(ScheduledActionCaller());
    FirstCardItemDrop = std::make_unique<ScheduledAction<std::string>>(ScheduledActionCaller());
    CurrencyGained = std::make_unique<ScheduledAction<std::string, std::int32_t>>(ScheduledActionCaller());
    OnItemCountChanged = std::make_unique<ScheduledAction<std::string>>(ScheduledActionCaller());
    // MakeDefaultState dereferences this list without a check, so a missing one is replaced by an
    // empty list here.
    if (!_DefaultEquipmentDefs) _DefaultEquipmentDefs = std::make_shared<DefsList<DefaultEquipmentDef>>();
    _DefinitionsWrapper =
        _ItemsModule ? DefinitionsWrapper(_ItemsModule->ItemDefinitionDatas) : DefinitionsWrapper();
    // Checked before the subscriptions, which dereference the bus. ChangeCount and
    // MakeDefaultState also fire on it with no check of their own.
    if (!_SignalBus) throw std::logic_error("The inventory module has no signal bus");
    core::SignalBus& bus = *_SignalBus;
    _links += bus.Subscribe<&InventoryModule::EquipItem>(this);
    _links += bus.SubscribeScoped<ChangeItemCountSharedLogicSignal>(  // ChangeCount is overloaded
        [this](const std::shared_ptr<ChangeItemCountSharedLogicSignal>& s) { ChangeCount(*s); }, this);
    _links += bus.Subscribe<&InventoryModule::UnlockUpgrade>(this);
    _links += bus.Subscribe<&InventoryModule::EquipUpgrade>(this);
    _links += bus.Subscribe<&InventoryModule::UnEquipUpgrade>(this);
    _links += bus.Subscribe<&InventoryModule::SelectDefaultEquipment>(this);
    _links += bus.Subscribe<&InventoryModule::UpgradeItemLevel>(this);
    _links += bus.Subscribe<&InventoryModule::UpgradeLevelDependendItems>(this);
    // GiveAll takes no parameter from which the signal type could be deduced, so the type is named
    // here. The same holds for UnlockAll below.
    _links += bus.Subscribe<GiveAllSharedLogicSignal, &InventoryModule::GiveAll>(this);
    _links += bus.Subscribe<&InventoryModule::UnlockItem>(this);
    _links += bus.Subscribe<UnlockAllSharedLogicSignal, &InventoryModule::UnlockAll>(this);
}

// State

rt::Bytes InventoryModule::SerializedState() {
    // Writes State as it stands. It doesn't go through Inventory(), so saving doesn't create a
    // default state as a side effect.
    return platform::LZ4MessagePackSerializer::Serialize(State);
}

void InventoryModule::SerializedState(const rt::Bytes& value) {
    // Holding the old pointer keeps that state alive while the new one is tried, so a failed
    // restore can put the very same object back.
    auto previous = State;
    try {
        State = platform::LZ4MessagePackSerializer::Deserialize<std::shared_ptr<InventoryModuleState>>(value);
        changeCountFactory_.reset();
        // Runs inside the try, so an error while linking definitions rolls the state back just as
        // unreadable bytes do.
        WrapAndInit();
    } catch (const std::exception& e) {
        Log("Something wrong with inventory because of: {0}", e.what());
        // With no inventory to keep (the engine is being built) going on would hand the player a
        // fresh default inventory over the stored one: the engine refuses the profile instead.
        if (!previous) throw;
        State = previous;
        // The next count change builds a new factory against the restored inventory.
        changeCountFactory_.reset();
    }
}

// Links each non-null item to its definitions and then calls Init, in that order. Both the restore
// and the default state pass through here.
void InventoryModule::WrapAndInit() {
    shared::protocol::Inventory& inv = Inv();
    for (const auto& item : inv.Items())
        if (item) _DefinitionsWrapper.WrapDefinitions(*item);
    inv.Init();
}

// Works in stages that depend on each other: add items from the default records, link them to
// their definitions, equip the default equipment in each loadout, then apply the default amounts.
void InventoryModule::MakeDefaultState() {
    // State and its inventory are set before any other work because the equip and count steps
    // below call Inv(). With State still null, that call would start MakeDefaultState again.
    State = std::make_shared<InventoryModuleState>();
    State->Inventory = std::make_shared<shared::protocol::Inventory>();
    changeCountFactory_.reset();
    shared::protocol::Inventory& inv = *State->Inventory;
    static const std::string kReplacement = "\xEF\xBF\xBD\xEF\xBF\xBD";
    // The conditional mixes an lvalue with a temporary, so it yields a copy of the list, and the
    // const reference keeps that copy alive until the function ends. A missing list reads as
    // empty.
    const auto& defaults = _DefaultItemDefs ? *_DefaultItemDefs : DefsList<DefaultItemDef>();
    for (const auto& record : defaults) {
        if (!record) continue;
        const std::string name = Text(record->Name);
        if (name.empty() || name == kReplacement) continue;
        // Items with levels have one definition per level, keyed by name and number. A record
        // named RIFLE is looked up as RIFLE_1, its first level, and a record without such a key is
        // left to the second pass.
        auto definitions = _DefinitionsWrapper.Find(name + "_1");
        if (!definitions) continue;
        // There is no break, so a definition that passes several tests gets the action of each
        // one.
        for (const auto& [test, add] : DefaultInventoryConstructor::DefaultConstructActions())
            if (test(*definitions)) add(inv, *record);
    }
    using Ctor = DefaultInventoryConstructor;
    // These kinds are looked up by the bare record name, without a level suffix. A null-checked
    // record whose definition is not found is passed over.
    const std::pair<bool (*)(const shared::protocol::ItemDefinitionData&),
                    void (*)(shared::protocol::Inventory&, const DefaultItemDef&)>
        unlevelled[] = {{&Ctor::IsCurrency, &Ctor::AddDefaultCurrencies},
                        {&Ctor::IsExperience, &Ctor::AddDefaultExp},
                        {&Ctor::IsEquipBox, &Ctor::AddDefaultEquipment},
                        {&Ctor::IsCase, &Ctor::AddDefaultCases},
                        {&Ctor::IsContractSlot, &Ctor::AddDefaultContractSlot}};
    // The kinds form the outer loop, so items are added in table order and not in record order:
    // all matching currencies first, then experience, and so on. Moving a row changes the order in
    // which items are added.
    for (const auto& [test, add] : unlevelled) {
        for (const auto& record : defaults) {
            if (!record) continue;
            auto definitions = _DefinitionsWrapper.Find(Text(record->Name));
            if (definitions && test(*definitions)) add(inv, *record);
        }
    }
    // Must come before the equip and count steps, which choose what to do by the item's group
    // definition.
    WrapAndInit();

    // Every loadout starts dressed in the default equipment.
    std::vector<std::shared_ptr<Item>> loadouts;
    for (const auto& item : inv.Items())
        if (item && item->HasData<shared::protocol::EquipmentData>()) loadouts.push_back(item);
    for (const auto& def : *_DefaultEquipmentDefs) {
        const std::string itemId = def ? Text(def->ItemId) : std::string();
        auto item = inventory::FindEquipable(inv, itemId);
        // Default equipment that names no equipable item is treated as a fatal configuration
        // error, and no default state is completed.
        if (!item) throw std::runtime_error("Cant find item with id " + itemId);
        // Unlocking has to come before the signal, because EquipItem returns early for locked
        // weapons and armour.
        if (auto unlock = item->GetData<shared::protocol::UnlockData>()) unlock->Unlock();
        // One signal goes out per item and loadout, so 5 default items and 2 loadouts give 10
        // signals. They reach EquipItem through the subscription made in OnInjected.
        for (const auto& loadout : loadouts)
            _SignalBus->FireSignal(std::make_shared<EquipItemSharedLogicSignal>(
                std::make_shared<shared::protocol::IdIntData>(item->Id()->Id),
                loadout->GetData<shared::protocol::EquipmentData>()->EquipmentId, true));
    }
    // The amounts take the same route as any later change, so the strategy of each item's group
    // applies them. A name with neither an item nor a definition is only logged.
    for (const auto& record : defaults)
        if (record) ChangeCount(Text(record->Name), record->Amount);
}

// Counts

void InventoryModule::ChangeCount(const std::string& id, std::int32_t amount) {
    // Calls the handler directly and not over the bus, so the change is finished, or has thrown,
    // when this returns.
    ChangeCount(ChangeItemCountSharedLogicSignal(id, amount));
}

void InventoryModule::ChangeCount(const ChangeItemCountSharedLogicSignal& signal) {
    shared::protocol::Inventory& inv = Inv();
    static const std::string none;
    const std::string& id = signal.Id.HasValue() ? *signal.Id : none;
    std::shared_ptr<Item> item;
    // ItemsMap is keyed by the text id of the definition. The numeric inventory ids carried by the
    // equip signals are resolved by ItemById instead.
    if (auto it = inv.ItemsMap.find(id); it != inv.ItemsMap.end()) item = it->second;
    std::shared_ptr<shared::protocol::ItemDefinitionData> definitions;
    if (!item) {
        // An id that is neither owned nor defined is logged and dropped without an exception, so
        // one bad record doesn't stop GiveAll or the default state.
        auto* defs = _ItemsModule ? _ItemsModule->ItemDefinitionDatas.TryGetValue(id) : nullptr;
        if (!defs) {
            Log("Cant get item from inventory!");
            return;
        }
        definitions = *defs;
        if (definitions && definitions->Get<ItemPackDef>()) {
            // Packs one never had cannot be given back: refused before the pack item is made.
            inventory::CheckedCount(0, signal.Amount, id);
            // The new pack starts at 0 and signal.Amount is left to the strategy below. Starting
            // it at the amount would count the change twice.
            item = inv.AddWithIdAllocation(
                DataList{std::make_shared<shared::protocol::DefIdData>(id),
                         std::make_shared<shared::protocol::AmountData>(0),
                         std::make_shared<shared::protocol::WrappedDefinitionsData>()});
            // Must precede the group lookup below, which reads the group from the item once there
            // is one.
            _DefinitionsWrapper.WrapDefinitions(*item);
            inventory::Register(inv, item);
        }
    }
    // Without an item (a case not yet owned) the group comes from the definitions.
    std::shared_ptr<ItemGroupDef> group =
        item ? inventory::GroupDefOf(*item) : (definitions ? definitions->Get<ItemGroupDef>() : nullptr);
    auto strategy = ChangeCountFactory().GetFactory(group.get(), item.get());
    // The result matters only when there was no item to begin with. For an existing item the
    // notifications below go out whatever is returned, while an exception skips them.
    const bool applied = strategy->ChangeRequest(signal, item, group, inv);
    if (!item && !applied) {
        // Defined, but nothing in the inventory to take the change.
        Log("Cant get item from inventory!");
        return;
    }
    // The signal tells other rules modules on the bus, while the scheduled action is the report to
    // the client.
    _SignalBus->FireSignal(std::make_shared<ItemCountChangedSignal>(id));
    OnItemCountChanged->Schedule(id);
}

// Grants add up: running it twice applies each amount twice. A missing list makes it do nothing.
void InventoryModule::GiveAll() {
    if (!_GiveItemDefs) return;
    for (const auto& def : *_GiveItemDefs)
        if (def) ChangeCount(Text(def->ItemId), def->Amount);
}

void InventoryModule::UnlockAll() {
    // A snapshot: the count changes below may add card items to the list.
    const shared::protocol::Inventory::ItemList items = Inv().Items();
    for (const auto& item : items) {
        if (!item) continue;
        if (auto unlock = item->GetData<shared::protocol::UnlockData>()) unlock->Unlock();
        auto amount = item->GetData<shared::protocol::AmountData>();
        // Raises small amounts to 10 and leaves larger ones alone: 4 becomes 10, 25 stays 25. The
        // value is written straight into the item, so this step by itself fires no
        // ItemCountChangedSignal.
        if (amount && amount->Amount <= 9) amount->Amount = 10;
        const std::string id = inventory::DefIdOf(*item);
        // Card items go through ChangeCount as well, so that their group's strategy runs and
        // listeners are told.
        if (item->HasData<shared::protocol::ReceivedCardsData>() && amount) ChangeCount(id, 2);
        if (EqualsIgnoreCase(id, "CURRENCY_WEAPONUPGRADE") || EqualsIgnoreCase(id, "CURRENCY_ARMORUPGRADE"))
            ChangeCount(id, 1000);
    }
}

// Equipping

std::shared_ptr<Item> InventoryModule::ItemById(const shared::protocol::IdIntData* id, const char* what) {
    // The text in what is a format string whose {0} receives the id, or "null" when no id was
    // given. The result is never null, so callers use it without a check.
    auto item = id ? Inv().FindById(id->Id) : nullptr;
    if (!item) throw std::runtime_error(rt::Format(what, id ? std::to_string(id->Id) : std::string("null")));
    return item;
}

// Searches by EquipmentId, which is a different number from the item's inventory id. The reference
// points into the item's own data, so changes made through it are changes to the inventory.
shared::protocol::EquipmentData& InventoryModule::EquipmentById(std::int32_t equipmentId) {
    for (const auto& item : Inv().Items()) {
        if (!item) continue;
        auto equipment = item->GetData<shared::protocol::EquipmentData>();
        if (equipment && equipment->EquipmentId == equipmentId) return *equipment;
    }
    throw std::runtime_error("Cant find equipment with id " + std::to_string(equipmentId));
}

// Turns one item on or off in a loadout and keeps at most one item per group path switched on by
// clearing the rest of that group.
void InventoryModule::EquipItem(const EquipItemSharedLogicSignal& signal) {
    const std::string itemText = signal.ItemId ? std::to_string(signal.ItemId->Id) : std::string("null");
    Log("Equip item with {0}", itemText);
    shared::protocol::EquipmentData& equipment = EquipmentById(signal.EquipmentId);
    // The loop below only visits existing entries, so an item new to this loadout needs its entry
    // first or it would not be switched on.
    if (!equipment.GetEquippedItem(signal.ItemId.get()))
        equipment.CreateEquipmentItem(
            std::make_shared<shared::protocol::IdIntData>(signal.ItemId ? signal.ItemId->Id : 0));
    auto target = ItemById(signal.ItemId.get(), "Cant get item with <b>{0}</b> from inventory!");
    auto targetGroup = inventory::GroupDefOf(*target);
    auto unlock = target->GetData<shared::protocol::UnlockData>();
    // The lock matters only for groups with one of these path segments. Other items can be
    // equipped while locked.
    const bool wearable = inventory::HasSegment(targetGroup.get(), "Weapon") ||
                          inventory::HasSegment(targetGroup.get(), "Equipment");
    // A locked weapon or armour stays off.
    if (unlock && !unlock->IsUnlocked && wearable) return;
    for (const auto& entry : *equipment.ItemEquips) {
        if (!entry) continue;
        Log("Try update equipment data for item with id: {0}",
            entry->ItemId ? std::to_string(entry->ItemId->Id) : std::string("null"));
        auto equipped = ItemById(entry->ItemId.get(), "Cant get item with <b>{0}</b> from inventory!");
        auto group = inventory::GroupDefOf(*equipped);
        if (!group) Log("Cant get ItemGroupDef def for {0}", inventory::DefIdOf(*equipped));
        // The target matches its own group, so it is cleared here too and set again just below;
        // swapping the two steps would leave it off. With items 5 and 9 in one group and 5 worn,
        // equipping 9 turns both off and then 9 on.
        if (group && targetGroup && group->GroupPath() == targetGroup->GroupPath()) {
            entry->IsEquipped = false;
            Log("UnEquip item " + group->GroupPath());
        }
        if (shared::protocol::IdIntData::AreEqual(entry->ItemId.get(), signal.ItemId.get())) {
            entry->IsEquipped = signal.IsEquipped;
            Log("<color=green>Item <b>{0}</b> is equipped successfully into equipment <b>{1}</b>.</color>",
                inventory::DefIdOf(*target), std::to_string(signal.EquipmentId));
        }
    }
}

void InventoryModule::SelectDefaultEquipment(const SelectDefaultEquipmentSharedLogicSignal& signal) {
    Log("Set default equipment");
    for (const auto& item : Inv().Items()) {
        if (!item) continue;
        auto equipment = item->GetData<shared::protocol::EquipmentData>();
        auto selected = item->GetData<shared::protocol::DefaultSelectedData>();
        if (!equipment || !selected) continue;
        // Assigned for each loadout, not just the chosen one, so the former choice is cleared in
        // the same pass. An id that matches no loadout leaves none selected.
        selected->IsDefaultSelected = equipment->EquipmentId == signal.EquipmentId;
        if (selected->IsDefaultSelected)
            Log("Equipment with id <b>{0}</b> is now selected bu default!",
                std::to_string(equipment->EquipmentId));
    }
}

// Upgrades

std::int32_t InventoryModule::UpgradePrice(const Item& upgrade) {
    // An item without an ItemUpgradeDef costs 0 and does not fail.
    auto def = inventory::DefinitionOf<ItemUpgradeDef>(upgrade);
    return def ? def->UpgradePrice : 0;
}

// The upgrade doesn't name its cards itself: its ItemReferenceDef gives an id, and the cards are
// those of that id. Callers must handle null.
std::shared_ptr<Item> InventoryModule::UpgradeCards(const Item& upgrade) {
    auto reference = inventory::DefinitionOf<ItemReferenceDef>(upgrade);
    return reference ? inventory::CardsOf(Inv(), Text(reference->Reference)) : nullptr;
}

void InventoryModule::UnlockUpgrade(const UnlockUpgradeSharedLogicSignal& signal) {
    const std::string id = Text(signal.UnlockedItemId);
    Log("Try unlock upgrade " + id);
    // Here the id is the text key of the definition, unlike in EquipUpgrade, which gets a numeric
    // inventory id.
    auto it = Inv().ItemsMap.find(id);
    if (it == Inv().ItemsMap.end())
        throw std::runtime_error("Cant get item with <b>" + id + "</b> from inventory!");
    const Item& upgrade = *it->second;
    const std::int32_t price = UpgradePrice(upgrade);
    if (auto cards = UpgradeCards(upgrade)) {
        auto& currency = *cards->GetData<shared::protocol::CurrencyData>();
        // Spending raises SpentValue and leaves GainedValue alone: 30 spent and a price of 20 give
        // 50. If CheckedCount refuses, the exception leaves the upgrade locked and no CardSpent is
        // scheduled.
        currency.SpentValue = inventory::CheckedCount(currency.SpentValue, price, id);
    }
    // Scheduled even when the upgrade has no cards, in which case no balance was changed.
    CardSpent->Schedule(price, "unlock upgrade");
    if (auto unlock = upgrade.GetData<shared::protocol::UnlockData>()) unlock->Unlock();
}

void InventoryModule::EquipUpgrade(const EquipUpgradeSharedLogicSignal& signal) {
    auto upgrade = ItemById(signal.UpgradeId.get(), "Cant get item with <b>{0}</b> from inventory!");
    // Equipping an upgrade books its price as spent, and UnEquipUpgrade books the same price as
    // gained. Change the two together, or equipping and removing would no longer balance.
    if (auto cards = UpgradeCards(*upgrade)) {
        auto& currency = *cards->GetData<shared::protocol::CurrencyData>();
        currency.SpentValue = inventory::CheckedCount(currency.SpentValue, UpgradePrice(*upgrade),
                                                      inventory::DefIdOf(*upgrade));
    }
    auto idText = [](const std::shared_ptr<shared::protocol::IdIntData>& id) {
        return id ? std::to_string(id->Id) : std::string("null");
    };
    Log("Try equip {0} to slot {1} to equipment {2} to {3}", idText(signal.UpgradeId),
        std::to_string(signal.SlotId), idText(signal.EquipmentId), idText(signal.ItemId));
    if (!signal.EquipmentId) throw std::runtime_error("Equip upgrade without an equipment");
    shared::protocol::EquipmentData& equipment = EquipmentById(signal.EquipmentId->Id);
    auto entry = equipment.GetEquippedItem(signal.ItemId.get());
    if (!entry)
        entry = equipment.CreateEquipmentItem(
            std::make_shared<shared::protocol::IdIntData>(signal.ItemId ? signal.ItemId->Id : 0));
    // The slot map is optional and is created with the first upgrade. Writing to a slot that is
    // already in use replaces the id stored there.
    if (!entry->EquippedSlots) entry->EquippedSlots = shared::protocol::ItemEquip::SlotMap{};
    (*entry->EquippedSlots)[signal.SlotId] =
        std::make_shared<shared::protocol::IdIntData>(signal.UpgradeId->Id);
}

void InventoryModule::UnEquipUpgrade(const UnEquipUpgradeSharedLogicSignal& signal) {
    auto idText = [](const std::shared_ptr<shared::protocol::IdIntData>& id) {
        return id ? std::to_string(id->Id) : std::string("null");
    };
    Log("Try UnEquip upgrade {0} from equipment {1} from item {2}", idText(signal.UpgradeId),
        idText(signal.EquipmentId), idText(signal.ItemId));
    if (!signal.EquipmentId) throw std::runtime_error("Unequip upgrade without an equipment");
    shared::protocol::EquipmentData& equipment = EquipmentById(signal.EquipmentId->Id);
    auto entry = equipment.GetEquippedItem(signal.ItemId.get());
    if (!entry) {
        Log("There is no EquippedItem!");
        // Removing from an item with no entry, no slot map or an empty slot is a harmless no-op,
        // whereas a missing equipment id throws.
        return;
    }
    if (!entry->EquippedSlots) return;
    auto slot = entry->EquippedSlots->find(signal.SlotId);
    if (slot == entry->EquippedSlots->end()) return;
    if (slot->second) {
        auto upgrade = ItemById(slot->second.get(), "Cant get item with <b>{0}</b> from inventory!");
        if (auto cards = UpgradeCards(*upgrade)) {
            auto& currency = *cards->GetData<shared::protocol::CurrencyData>();
            // The price comes back as a gain and SpentValue stays as it is. After equipping and
            // removing an upgrade priced 20, both totals have grown by 20.
            currency.GainedValue = inventory::CheckedCount(currency.GainedValue, UpgradePrice(*upgrade),
                                                           inventory::DefIdOf(*upgrade));
        }
    }
    // Erased last because the code above still reads the upgrade id through this iterator. A slot
    // that holds a null id is erased without giving anything back.
    entry->EquippedSlots->erase(slot);
}

// Levels

void InventoryModule::SpendCards(const Item& item, const shared::protocol::ItemDefinitionData& next) {
    auto upgrade = next.Get<ItemUpgradeDef>();
    auto cards = inventory::CardsOf(Inv(), inventory::DefIdOf(item));
    // With no price or no cards there is nothing to pay, and the caller carries on with its
    // upgrade or unlock at no cost.
    if (!upgrade || !cards) return;
    auto& currency = *cards->GetData<shared::protocol::CurrencyData>();
    currency.SpentValue =
        inventory::CheckedCount(currency.SpentValue, upgrade->UpgradePrice, inventory::DefIdOf(item));
    auto itemDef = inventory::DefinitionOf<shared::protocol::ItemDef>(item);
    CardSpent->Schedule(upgrade->UpgradePrice,
                        "upgrade item level " + (itemDef ? Text(itemDef->Id) : std::string()));
}

void InventoryModule::UpgradeItemLevel(const UpgradeItemLevelSharedLogicSignal& signal) {
    auto item = ItemById(signal.ItemId.get(), "Cant get item with <b>{0}</b> from inventory!");
    auto level = item->GetData<shared::protocol::LevelData>();
    if (!level) throw std::runtime_error("Item " + inventory::DefIdOf(*item) + " has no level");
    // The next level's definition is found by key: RIFLE at level 3 looks for RIFLE_4. The sum is
    // done in 64 bits so that the largest 32-bit level doesn't overflow.
    auto next = _DefinitionsWrapper.Find(inventory::DefIdOf(*item) + "_" +
                                         std::to_string(static_cast<std::int64_t>(level->Level) + 1));
    // No definition for the next level means the item is at its top level, so nothing is spent or
    // changed.
    if (!next) return;
    // Paying comes before the unlock and the new level, so a refused payment leaves both
    // untouched.
    SpendCards(*item, *next);
    if (auto unlock = item->GetData<shared::protocol::UnlockData>()) unlock->Unlock();
    level->Level += 1;
    // Until this runs, the item still carries the definitions of the level it has just left.
    _DefinitionsWrapper.WrapDefinitions(*item);
}

void InventoryModule::SetLevel(Item& item, std::int32_t level) {
    auto data = item.GetData<shared::protocol::LevelData>();
    if (!data) {
        Log("What the fuck?! Level data for item with id {0} is null! Please check inventory constructor.",
            inventory::DefIdOf(item));
        return;
    }
    // Level 0 means one step up and not "set to zero": an item at level 4 goes to 5 for 0, and to
    // 7 for 7.
    data->Level = level == 0 ? inventory::CheckedCount(data->Level, 1, inventory::DefIdOf(item)) : level;
    _DefinitionsWrapper.WrapDefinitions(item);
}

void InventoryModule::UpgradeLevelDependendItems(const UpgradeLevelDependendItemsSignal& signal) {
    if (!_ItemUpgradeByLevelDefs) return;
    for (const auto& def : *_ItemUpgradeByLevelDefs) {
        if (!def) continue;
        static const std::string none;
        auto it = Inv().ItemsMap.find(def->Id.HasValue() ? *def->Id : none);
        // Items the player doesn't have are skipped; they are not created here.
        if (it != Inv().ItemsMap.end()) SetLevel(*it->second, signal.Level);
    }
}

void InventoryModule::UnlockItem(const UnlockItemSharedLogicSignal& signal) {
    const std::string id = Text(signal.ItemId);
    // A missing item is not an error: nothing is paid or unlocked, but the shop offers for the id
    // are still cleared below.
    if (auto item = inventory::FirstWithDefId(Inv(), id)) {
        // The price is that of the level the item already has, so RIFLE at level 1 pays by
        // RIFLE_1. UpgradeItemLevel pays by the next level instead, and here the level doesn't
        // change.
        if (auto level = item->GetData<shared::protocol::LevelData>())
            if (auto current = _DefinitionsWrapper.Find(id + "_" + std::to_string(level->Level)))
                SpendCards(*item, *current);
        if (auto unlock = item->GetData<shared::protocol::UnlockData>()) unlock->Unlock();
    }
    // Offers that sell the item are no longer worth buying. The shop is looked up here rather than
    // injected: it depends on this module.
    if (Container())
        if (auto shop = Container()->Resolve<ShopModule>()) shop->ClearOffers(id);
}

// The explicit instantiation puts this function's code in this translation unit, where
// InventoryModule is a complete type.
template const rt::Type& calls::ModuleClass<InventoryModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::InventoryModule)
