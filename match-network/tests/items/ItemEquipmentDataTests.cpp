/*
 * Checks the record of the weapon in hand and the controller that fills it. The fixture collects
 * items into an inventory, groups equip entries into sets and joins both in a unit. Constructing
 * EquippedWeapons on that unit builds one weapon list per set and draws a first weapon. After
 * that, UpdateActiveWeapon brings the active item in line with the flags held in the items' gun
 * data, so the tests change a flag first and then call it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match-network/items/EquippedWeapons.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "shared-logic/data/GunGamePlayData.h"

namespace fox::matchnet {
namespace {

using WeaponEquipment =
    matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>;

TEST(ItemEquipmentDataTest, EveryAssignmentRaisesTheEventAndKeepsThePreviousItem) {
    WeaponEquipment data;
    auto gun =
        std::make_shared<matchnet::protocol::WeaponConstructData>(nullptr, matchnet::protocol::ItemList{});
    std::vector<std::shared_ptr<matchnet::protocol::WeaponConstructData>> seen;
    // Records each raised value, so the test can tell two events for the same weapon from one.
    data.OnDataChanged.Add([&](const auto& item) { seen.push_back(item); });
    data.SetActiveItem(gun);
    // Assigning the same weapon again is deliberate: it still raises the event, and it moves the
    // first assignment into PreviousActiveItem, which is why previous and active are equal below.
    data.SetActiveItem(gun);
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<matchnet::protocol::WeaponConstructData>>{gun, gun}));
    EXPECT_EQ(data.PreviousActiveItem, data.ActiveItem());
    EXPECT_EQ(data.OnDataChanged.Count(), 2u);  // with the one that does nothing
}

class EquippedWeaponsTest : public ::testing::Test {
protected:
    // Builds an item, gives it gun data and keeps it for the inventory. Items have to be added
    // before Unit is called, since Unit makes the inventory from items_ as it stands then. The
    // vest gets gun data too, so that data alone does not make an item a weapon.
    std::shared_ptr<shared::protocol::Item> Add(std::int32_t id, const std::string& name,
                                                const std::string& group) {
        auto item = test::ItemBuilder{id, name, group}.Build();
        item->Add(std::make_shared<shared::protocol::GunGamePlayData>());
        items_.push_back(item);
        return item;
    }
    // Makes one equipment set, using the same id for the group and for the equipment data inside
    // it.
    std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> Set(
        std::int32_t id, rt::List<std::shared_ptr<shared::protocol::ItemEquip>> entries) {
        auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
        set->IdData = std::make_shared<shared::protocol::IdIntData>(id);
        set->EquipmentData = std::make_shared<shared::protocol::EquipmentData>(id, std::move(entries));
        return set;
    }
    // Joins the collected items and the given sets into a unit with the first set selected. The
    // list must not be empty, because front() is taken from it.
    std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> Unit(
        std::vector<std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>> sets) {
        auto unit = std::make_shared<matchnet::protocol::UnitEquipmentDataGroup>();
        unit->InventorySharedData = std::make_shared<shared::protocol::InventorySharedData>(
            std::make_shared<shared::protocol::Inventory>(items_));
        unit->EquipmentsInventoryData = std::make_shared<matchnet::protocol::EquipmentsInventoryData>();
        // Copied rather than moved, as sets.front() is still needed just below.
        unit->EquipmentsInventoryData->Equipments = sets;
        unit->SelectedEquipmentData =
            std::make_shared<matchnet::protocol::SelectedEquipmentData>(sets.front());
        unit->ItemEquipmentData = std::make_shared<WeaponEquipment>();
        return unit;
    }
    matchnet::protocol::ItemList items_;
};

TEST_F(EquippedWeaponsTest, ListsTheWeaponsOfEverySetAndDrawsTheFirstPrimary) {
    auto pistol = Add(1, "PISTOL", "Weapon/Ranged/Additional");
    auto rifle = Add(2, "RIFLE", "Weapon/Ranged/Primary/Rifle");
    Add(3, "VEST", "Equipment/Body/Vest");
    auto smg = Add(4, "SMG", "Weapon/Ranged/Primary/SMG");
    // The entries mix the cases on purpose: a weapon outside the primary group first, then the
    // vest, then a rifle marked as not equipped, then a second primary.
    auto main = Set(10, {test::Entry(1), test::Entry(3), test::Entry(2, {}, false), test::Entry(4)});
    auto spare = Set(11, {test::Entry(4)});
    auto unit = Unit({main, spare});
    EquippedWeapons controller(unit);
    const auto& lists = unit->ItemEquipmentData->EquippedConstructionDatas;
    ASSERT_EQ(lists.Count(), 2u);
    const auto& weapons = *unit->ItemEquipmentData->Find(main);
    // The vest is left out and the unequipped rifle is kept, so entries 1, 3, 2, 4 become pistol,
    // rifle, smg in entry order.
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(weapons[0]->Weapon, pistol);
    EXPECT_EQ(weapons[1]->Weapon, rifle);
    EXPECT_EQ(weapons[2]->Weapon, smg);
    // The pistol comes first in the list but is not primary, so the rifle at index 1 is drawn, and
    // its active flag is set as well.
    EXPECT_EQ(unit->ItemEquipmentData->ActiveItem(), weapons[1]);
    EXPECT_TRUE(rifle->GetData<shared::protocol::GunGamePlayData>()->IsActive);

    // The weapon in hand follows the active flags; with none active it stays.
    rifle->GetData<shared::protocol::GunGamePlayData>()->IsActive = false;
    controller.UpdateActiveWeapon();
    EXPECT_EQ(unit->ItemEquipmentData->ActiveItem(), weapons[1]);
    smg->GetData<shared::protocol::GunGamePlayData>()->IsActive = true;
    controller.UpdateActiveWeapon();
    EXPECT_EQ(unit->ItemEquipmentData->ActiveItem(), weapons[2]);
    EXPECT_EQ(unit->ItemEquipmentData->PreviousActiveItem, weapons[1]);
}

TEST_F(EquippedWeaponsTest, ASetWithoutAPrimaryWeaponIsAnError) {
    Add(1, "PISTOL", "Weapon/Ranged/Additional");
    // The only weapon is in the Additional group, so there is nothing to draw and the constructor
    // itself throws.
    EXPECT_THROW(EquippedWeapons(Unit({Set(10, {test::Entry(1)})})), std::invalid_argument);
}

}  // namespace
}  // namespace fox::matchnet
