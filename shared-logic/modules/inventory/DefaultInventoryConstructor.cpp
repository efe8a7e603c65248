/*
 * Builds inventory items by turning a definition id, a level and an amount into a list of
 * components, which the inventory appends under a newly allocated id. The choice of components is
 * what sets one kind of item apart from another. Group tests and adders are paired as rows of two
 * tables: the adders of one read a DefaultItemDef and forward to the plain adders, which the other
 * table lists directly. The code keeps no state besides these tables. The wrapped-definitions
 * component is created without being given any records; DefinitionsWrapper::WrapDefinitions can
 * link them once the item has its id and level.
 */
#include "shared-logic/modules/inventory/DefaultInventoryConstructor.h"

#include <memory>

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"

namespace fox::shared {
namespace {

using shared::protocol::IData;
using DataList = shared::protocol::CompositeData::DataList;

// A definition without a group record, or with a null group text, yields an empty string. None of
// the prefixes tested below matches that, so such a definition fails every test and gets no item.
std::string GroupOf(const shared::protocol::ItemDefinitionData& d) {
    auto group = d.Get<ItemGroupDef>();
    return group ? group->Group.ValueOr(std::string()) : std::string();
}
// Compares plain text and does not require a "/" after the prefix: "Weapon" accepts both
// "Weapon/Rifle" and "Weapons", but not "weapon/rifle".
bool GroupStarts(const shared::protocol::ItemDefinitionData& d, const char* prefix) {
    return GroupOf(d).starts_with(prefix);
}

// This helper and the ones below make a new component on each call. Components are held by shared
// pointer, so one object reused in two lists would tie the items together: a change made through
// one item would show in the other.
std::shared_ptr<IData> DefId(const std::string& id) {
    return std::make_shared<shared::protocol::DefIdData>(id);
}
std::shared_ptr<IData> Level(std::int32_t level) {
    return std::make_shared<shared::protocol::LevelData>(level);
}
std::shared_ptr<IData> Amount(std::int32_t amount) {
    return std::make_shared<shared::protocol::AmountData>(amount);
}
// The list of id and number pairs starts empty; only the flag differs between the kinds of item.
std::shared_ptr<IData> Unlock(bool unlocked) {
    return std::make_shared<shared::protocol::UnlockData>(
        rt::List<std::shared_ptr<shared::protocol::IdIntData>>{}, unlocked);
}
std::shared_ptr<IData> Cards() {
    return std::make_shared<shared::protocol::ReceivedCardsData>();
}
// Belongs in every list built here: WrapDefinitions returns without doing anything for an item
// that lacks this component, and the item would then never be linked to its definitions.
std::shared_ptr<IData> Wrapped() {
    return std::make_shared<shared::protocol::WrappedDefinitionsData>();
}
std::shared_ptr<IData> Config() {
    return std::make_shared<shared::protocol::ItemConfigData>();
}

}  // namespace

bool DefaultInventoryConstructor::IsWeapon(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Weapon");
}
// The presence of an ItemUpgradeDef splits the "Equipment" groups in two, so a definition passes
// either this test or IsLogicBodyPart, never both.
bool DefaultInventoryConstructor::IsBodyPart(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Equipment") && d.Get<ItemUpgradeDef>() != nullptr;
}
bool DefaultInventoryConstructor::IsLogicBodyPart(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Equipment") && d.Get<ItemUpgradeDef>() == nullptr;
}
bool DefaultInventoryConstructor::IsConsumable(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Consumable");
}
bool DefaultInventoryConstructor::IsSet(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Sets");
}
bool DefaultInventoryConstructor::IsCurrency(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Currency");
}
bool DefaultInventoryConstructor::IsExperience(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Experience");
}
bool DefaultInventoryConstructor::IsEquipBox(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "EquipBox");
}
bool DefaultInventoryConstructor::IsCase(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Case");
}
// The longer prefix matters: a group that is just "Contract", or another branch below it, does not
// match.
bool DefaultInventoryConstructor::IsContractSlot(const shared::protocol::ItemDefinitionData& d) {
    return GroupStarts(d, "Contract/Slot");
}

// The amount is ignored and no amount component is added, so these items are not stacks. The level
// is stored apart from the id: "RIFLE_AR" with level 2 is later looked up as "RIFLE_AR_2", and
// level 0 is looked up as level 1.
void DefaultInventoryConstructor::AddItems(shared::protocol::Inventory& inv, const std::string& id,
                                           std::int32_t level, std::int32_t) {
    inv.AddWithIdAllocation(DataList{DefId(id), Level(level), Unlock(false), Cards(), Wrapped(), Config()});
}
void DefaultInventoryConstructor::AddBodyParts(shared::protocol::Inventory& inv, const std::string& id,
                                               std::int32_t level, std::int32_t amount) {
    AddItems(inv, id, level, amount);
}
// Without an ItemUpgradeDef there is nothing to upgrade, so the unlock and card components of
// AddBodyParts are left out. Code that reads those components must expect null for such an item.
void DefaultInventoryConstructor::AddLogicBodyParts(shared::protocol::Inventory& inv, const std::string& id,
                                                    std::int32_t level, std::int32_t) {
    inv.AddWithIdAllocation(DataList{DefId(id), Level(level), Wrapped(), Config()});
}
// Consumables are the one kind here created with the unlock flag set, and they hold no cards.
void DefaultInventoryConstructor::AddConsumables(shared::protocol::Inventory& inv, const std::string& id,
                                                 std::int32_t level, std::int32_t amount) {
    inv.AddWithIdAllocation(
        DataList{DefId(id), Level(level), Amount(amount), Unlock(true), Wrapped(), Config()});
}
// Sets combine both shapes: a count as consumables have, and the locked state with card storage as
// weapons have.
void DefaultInventoryConstructor::AddSets(shared::protocol::Inventory& inv, const std::string& id,
                                          std::int32_t level, std::int32_t amount) {
    inv.AddWithIdAllocation(
        DataList{DefId(id), Level(level), Amount(amount), Unlock(false), Cards(), Wrapped(), Config()});
}
// The balance is kept in CurrencyData rather than AmountData and starts at 0 whatever amount is
// passed. Without a level component, WrapDefinitions looks the id up as it stands, for example
// "CURRENCY_SOFT".
void DefaultInventoryConstructor::AddCurrencies(shared::protocol::Inventory& inv, const std::string& id,
                                                std::int32_t, std::int32_t) {
    inv.AddWithIdAllocation(
        DataList{DefId(id), std::make_shared<shared::protocol::CurrencyData>(0), Wrapped(), Config()});
}
// Unlike currencies, experience keeps the amount passed in and stores it in AmountData. The level
// is ignored, so the definitions are found by the bare id.
void DefaultInventoryConstructor::AddExp(shared::protocol::Inventory& inv, const std::string& id,
                                         std::int32_t, std::int32_t amount) {
    inv.AddWithIdAllocation(DataList{DefId(id), Amount(amount), Wrapped(), Config()});
}
// Starts with a count of 0 even if the caller passes another amount; the component is still needed
// so that there is a count to change later.
void DefaultInventoryConstructor::AddCases(shared::protocol::Inventory& inv, const std::string& id,
                                           std::int32_t, std::int32_t) {
    inv.AddWithIdAllocation(DataList{DefId(id), Amount(0), Wrapped(), Config()});
}
// The unlock state comes from the default constructor of UnlockData, not from the Unlock helper
// that the other kinds use.
void DefaultInventoryConstructor::AddContractSlot(shared::protocol::Inventory& inv, const std::string& id,
                                                  std::int32_t, std::int32_t) {
    inv.AddWithIdAllocation(
        DataList{DefId(id), std::make_shared<shared::protocol::UnlockData>(), Wrapped(), Config()});
}
// Starts with an empty list of equipped items and is marked as selected by default. The
// EquipmentData component is also what makes inventory::IsEquipable refuse this item, so that a
// loadout cannot be worn inside another one.
void DefaultInventoryConstructor::AddEquipment(shared::protocol::Inventory& inv, const std::string& id,
                                               std::int32_t, std::int32_t) {
    inv.AddWithIdAllocation(DataList{DefId(id),
                                     std::make_shared<shared::protocol::EquipmentData>(
                                         1, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{}),
                                     std::make_shared<shared::protocol::DefaultSelectedData>(true), Wrapped(),
                                     Config()});
}

namespace {
// The name of a default-item row serves as the definition id of the new item. A null name becomes
// an empty id, and the item is still added.
std::string NameOf(const DefaultItemDef& item) {
    return item.Name.ValueOr(std::string());
}
}  // namespace

// The functions from here on adapt a DefaultItemDef to the plain adders. Where the plain adder
// ignores a value they pass 0, so that field of the row has no effect: here the amount.
void DefaultInventoryConstructor::AddDefaultItems(shared::protocol::Inventory& inv,
                                                  const DefaultItemDef& item) {
    AddItems(inv, NameOf(item), item.Level, 0);
}
void DefaultInventoryConstructor::AddDefaultBodyParts(shared::protocol::Inventory& inv,
                                                      const DefaultItemDef& item) {
    AddBodyParts(inv, NameOf(item), item.Level, 0);
}
void DefaultInventoryConstructor::AddDefaultLogicBodyParts(shared::protocol::Inventory& inv,
                                                           const DefaultItemDef& item) {
    AddLogicBodyParts(inv, NameOf(item), item.Level, 0);
}
void DefaultInventoryConstructor::AddDefaultConsumables(shared::protocol::Inventory& inv,
                                                        const DefaultItemDef& item) {
    AddConsumables(inv, NameOf(item), item.Level, item.Amount);
}
void DefaultInventoryConstructor::AddDefaultSets(shared::protocol::Inventory& inv,
                                                 const DefaultItemDef& item) {
    AddSets(inv, NameOf(item), item.Level, item.Amount);
}
// Neither the level nor the amount of the row is used; the balance starts at 0.
void DefaultInventoryConstructor::AddDefaultCurrencies(shared::protocol::Inventory& inv,
                                                       const DefaultItemDef& item) {
    AddCurrencies(inv, NameOf(item), 0, 0);
}
void DefaultInventoryConstructor::AddDefaultExp(shared::protocol::Inventory& inv,
                                                const DefaultItemDef& item) {
    AddExp(inv, NameOf(item), 0, item.Amount);
}
void DefaultInventoryConstructor::AddDefaultCases(shared::protocol::Inventory& inv,
                                                  const DefaultItemDef& item) {
    AddCases(inv, NameOf(item), 0, 0);
}
void DefaultInventoryConstructor::AddDefaultContractSlot(shared::protocol::Inventory& inv,
                                                         const DefaultItemDef& item) {
    AddContractSlot(inv, NameOf(item), 0, 0);
}
void DefaultInventoryConstructor::AddDefaultEquipment(shared::protocol::Inventory& inv,
                                                      const DefaultItemDef& item) {
    AddEquipment(inv, NameOf(item), 0, 0);
}

const std::vector<std::pair<DefaultInventoryConstructor::Test, DefaultInventoryConstructor::DefaultAdder>>&
DefaultInventoryConstructor::DefaultConstructActions() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference. No prefix tested here begins another, and the upgrade test splits
    // "Equipment", so a definition fits at most one row. A new row with an overlapping prefix,
    // such as "Equip", would make one definition yield several items.
    static const std::vector<std::pair<Test, DefaultAdder>> table{
        {&IsWeapon, &AddDefaultItems},
        {&IsBodyPart, &AddDefaultBodyParts},
        {&IsLogicBodyPart, &AddDefaultLogicBodyParts},
        {&IsConsumable, &AddDefaultConsumables},
        {&IsSet, &AddDefaultSets},
        {&IsCurrency, &AddDefaultCurrencies},
        {&IsExperience, &AddDefaultExp},
        {&IsCase, &AddDefaultCases},
        {&IsContractSlot, &AddDefaultContractSlot},
    };
    return table;
}

const std::vector<std::pair<DefaultInventoryConstructor::Test, DefaultInventoryConstructor::Adder>>&
DefaultInventoryConstructor::ConstructActions() {
    // A kind added to one table is not picked up by the other. "EquipBox" does not begin with
    // "Equipment", so that row does not overlap with the two body part rows.
    static const std::vector<std::pair<Test, Adder>> table{
        {&IsWeapon, &AddItems},
        {&IsBodyPart, &AddBodyParts},
        {&IsLogicBodyPart, &AddLogicBodyParts},
        {&IsConsumable, &AddConsumables},
        {&IsSet, &AddSets},
        {&IsCurrency, &AddCurrencies},
        {&IsExperience, &AddExp},
        {&IsEquipBox, &AddEquipment},
        {&IsCase, &AddCases},
        {&IsContractSlot, &AddContractSlot},
    };
    return table;
}

}  // namespace fox::shared
