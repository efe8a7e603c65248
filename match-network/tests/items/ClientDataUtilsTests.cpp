/*
 * Checks the helpers that read a player's equipment: body parts, health and armour totals,
 * equipped items, rating points and sale prices. The fixture collects items in items_, and a set
 * is itself an item whose entries point to other items by id. ClientData then wraps that list in
 * an inventory and marks one set as selected, so a test adds its items first and calls it last.
 * The rating and multi-set tests build their inventory directly and rely on the selected flag of
 * the set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match-network/items/ClientDataUtils.h"
#include "match-network/items/ItemToCaseMapProviderData.h"
#include "match-network/items/TotalRPData.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"

namespace fox::matchnet {
namespace {

using test::Cv;

class ClientDataUtilsTest : public ::testing::Test {
protected:
    std::shared_ptr<shared::protocol::Item> Add(test::ItemBuilder builder) {
        auto item = builder.Build();
        items_.push_back(item);
        return item;
    }
    // Gives the item an equipment definition with plain base values, so its health and armour
    // count without any upgrade.
    std::shared_ptr<shared::protocol::Item> Wear(std::int32_t id, const std::string& name,
                                                 const std::string& group, float hp, float armor) {
        auto def = test::Def<shared::ItemEquipmentDef>(name + "_1");
        def->Hp = Cv(hp);
        def->Armor = Cv(armor);
        test::ItemBuilder builder{id, name, group};
        builder.defs = {def};
        return Add(builder);
    }
    // The id serves as both the item's id and the equipment id, which is how a test can recognise
    // the set that was picked.
    std::shared_ptr<shared::protocol::Item> Set(
        std::int32_t id, rt::List<std::shared_ptr<shared::protocol::ItemEquip>> entries, bool selected) {
        auto item = std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::DefIdData>("EQUIPMENT_BOX"),
            std::make_shared<shared::protocol::EquipmentData>(id, entries),
            std::make_shared<shared::protocol::DefaultSelectedData>(selected)});
        items_.push_back(item);
        return item;
    }
    matchnet::ClientContextDataGroup ClientData(const std::shared_ptr<shared::protocol::Item>& set,
                                                std::shared_ptr<shared::protocol::Item> previewed = nullptr) {
        inventory_ = std::make_shared<shared::protocol::Inventory>(items_);
        matchnet::ClientContextDataGroup data;
        data.InventorySharedData = std::make_shared<shared::protocol::InventorySharedData>(inventory_);
        auto group = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
        // The group gets the equipment data of the set item itself, so the selection and the
        // inventory describe the same entries.
        group->EquipmentData = set->GetData<shared::protocol::EquipmentData>();
        data.SelectedEquipmentSharedData = std::make_shared<matchnet::protocol::SelectedEquipmentData>(group);
        data.PreviewedBodyPartData = std::make_shared<matchnet::protocol::PreviewedBodyPartData>();
        data.PreviewedBodyPartData->Item = std::move(previewed);
        return data;
    }

    ItemList items_;
    std::shared_ptr<shared::protocol::Inventory> inventory_;
};

TEST_F(ClientDataUtilsTest, BodyPartsTotalsAndTheLaterCharacterBody) {
    auto first = Wear(1, "CHAR_A", "Equipment/Char", 100, 0);
    auto second = Wear(2, "CHAR_B", "Equipment/Char", 100, 0);
    auto vest = Wear(3, "VEST", "Equipment/Body/Vest", 0, 2.7f);
    auto helmet = Wear(4, "HELMET", "Equipment/Body/Helmet", 0, 3.9f);
    Add({5, "RIFLE", "Weapon/Ranged/Primary"});
    // The vest is listed twice, the second time with false. That entry must add neither a body
    // part nor armour.
    auto set = Set(10,
                   {test::Entry(1), test::Entry(2), test::Entry(3), test::Entry(4), test::Entry(5),
                    test::Entry(3, {}, false)},
                   true);
    auto data = ClientData(set);
    std::vector<EquippedBodyPartData> parts;
    EquippedBodyPartData body;
    ClientDataUtils::GetEquippedBodyParts(data, parts, body);
    // Both characters are worn, and the later entry wins the body slot. Neither shows up among the
    // parts, and nor does the rifle.
    EXPECT_EQ(body.Item, second);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].Item, vest);
    EXPECT_EQ(parts[1].Item, helmet);
    // Each piece is cut to a whole number before adding: 2.7 and 3.9 give 2 + 3 = 5, while cutting
    // the sum 6.6 would give 6.
    EXPECT_EQ(ClientDataUtils::GetTotalArmor(data), 5);
    // Both characters count here, 100 + 100, although only one of them becomes the body.
    EXPECT_EQ(ClientDataUtils::GetTotalHp(data), 200);
    // The name is matched against the last part of the rifle's group path. The rifle was the fifth
    // item added, hence index 4.
    EXPECT_EQ(ClientDataUtils::GetEquippedItem(data, "Primary").Item, items_[4]);
    EXPECT_THROW(ClientDataUtils::GetEquippedItem(data, "Melee"), std::invalid_argument);
    (void)first;
}

TEST_F(ClientDataUtilsTest, APreviewedItemComesFirstAndHidesTheEquippedOneOfItsGroup) {
    Wear(1, "CHAR", "Equipment/Char", 100, 0);
    auto vest = Wear(2, "VEST", "Equipment/Body/Vest", 0, 1);
    auto helmet = Wear(3, "HELMET", "Equipment/Body/Helmet", 0, 1);
    auto otherVest = Wear(4, "VEST_B", "Equipment/Body/Vest", 0, 1);
    // The second vest is left out of the set, so it can reach the result only as the preview.
    auto set = Set(10, {test::Entry(1), test::Entry(2), test::Entry(3)}, true);
    std::vector<EquippedBodyPartData> parts;
    EquippedBodyPartData body;
    ClientDataUtils::GetDisplayableBodyParts(ClientData(set, otherVest), parts, body);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].Item, otherVest);
    EXPECT_EQ(parts[1].Item, helmet);
    // Without definitions it hides nothing.
    auto bare = std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{});
    ClientDataUtils::GetDisplayableBodyParts(ClientData(set, bare), parts, body);
    // The list still holds the two parts of the call before, so a size of 2 also shows that it is
    // refilled and not appended to.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].Item, vest);
}

TEST_F(ClientDataUtilsTest, EquippedItemsOfEverySetOnceWithTheirUpgrades) {
    auto gun = Add({1, "RIFLE", "Weapon/Ranged/Primary"});
    auto scope = Add({2, "SCOPE", "Sets/Upgrade/Scope"});
    auto pistol = Add({3, "PISTOL", "Weapon/Ranged/Additional"});
    // In {1, 2} the second number is the id of the installed upgrade, here the scope.
    Set(10, {test::Entry(1, {{1, 2}}), test::Entry(3, {}, false)}, true);
    Set(11, {test::Entry(1, {{1, 2}}), test::Entry(3)}, false);
    shared::protocol::Inventory inventory(items_);
    // The rifle and its scope are in both sets but are listed once, the scope right after its
    // rifle.
    EXPECT_EQ(ClientDataUtils::GetEquippedItems(&inventory), (ItemList{gun, scope, pistol}));
    EXPECT_THROW(ClientDataUtils::GetEquippedItems(nullptr), rt::NullReferenceException);
    ItemList equipped;
    auto selected = ClientDataUtils::SelectedEquipmentData(inventory, equipped);
    // Set 10 carries the selected flag. The same call also fills the list of equipped items.
    EXPECT_EQ(selected->EquipmentItemDataGroup()->EquipmentData->EquipmentId, 10);
    EXPECT_EQ(equipped.size(), 3u);
}

TEST_F(ClientDataUtilsTest, RatingPointsOfTheSelectedSet) {
    auto rp = [](const std::string& id, float value) {
        auto def = test::Def<shared::ItemRPDef>(id);
        def->Value = Cv(value);
        return def;
    };
    test::ItemBuilder gun{1, "RIFLE", "Weapon/Ranged/Primary"};
    gun.defs = {rp("RIFLE_1", 10.7f)};
    Add(gun);
    test::ItemBuilder scope{2, "SCOPE", "Sets/Upgrade/Scope"};
    scope.defs = {[&] {
        auto def = test::Def<shared::ItemRPDef>("SCOPE_1");
        // A base of 0 counts as absent, so the scope brings no points itself and only doubles
        // those of the rifle.
        def->Value = Cv(0, 2);
        return def;
    }()};
    Add(scope);
    test::ItemBuilder grenade{3, "GRENADE", "Consumable/Grenade"};
    // Cutting happens per item: 21 + 4 = 25, whereas 21.4 + 4.9 = 26.3 cut once would give 26.
    grenade.defs = {rp("GRENADE_1", 4.9f)};
    Add(grenade);
    Set(10, {test::Entry(1, {{1, 2}}), test::Entry(3)}, true);
    auto inventory = std::make_shared<shared::protocol::Inventory>(items_);
    TotalRPData data;
    data.TotalRP = ClientDataUtils::TotalRPGetter(inventory);
    // The rifle doubled by its scope (21.4 → 21), the grenade alone (4); the scope has no kind of its own.
    EXPECT_EQ(data.TotalRP(), 25);
    // Computed at every call.
    inventory->Items().back()->GetData<shared::protocol::EquipmentData>()->ItemEquips->pop_back();
    // The set was added last, so back() is the set, and the entry taken off it is the grenade: 25
    // - 4 = 21.
    EXPECT_EQ(data.TotalRP(), 21);
    ItemToCaseMapProviderData cases;
    EXPECT_TRUE(cases.CaseItemMapDefs.empty());
}

TEST(ClientDataUtilsPriceTest, FakePricesByTheSaleType) {
    auto price = [](const char* type, float percent, const char* value) {
        shared::ItemCurrencyDef def;
        // A null type leaves the field unset, which is a case apart from an empty text.
        if (type) def.SaleType = type;
        def.SalePercent = percent;
        return ClientDataUtils::GetFakePrice(def, rt::Decimal::Parse(value));
    };
    // Bonus puts the percentage on top: 100 × 1.2 = 120. Sale works back to the price before the
    // discount: 80 / 0.8 = 100, and 9.99 / 0.7 = 14.271… is rounded to 14.27. At 100 percent the
    // divisor would be 0, so the result is zero, as it is without a sale type.
    EXPECT_EQ(price("Bonus", 20, "100"), rt::Decimal(120));
    EXPECT_EQ(price("Sale", 20, "80"), rt::Decimal(100));
    EXPECT_EQ(price("Sale", 30, "9.99"), rt::Decimal::Parse("14.27"));
    EXPECT_EQ(price("Sale", 100, "5"), rt::Decimal::Zero);
    EXPECT_EQ(price("", 20, "100"), rt::Decimal::Zero);
    EXPECT_EQ(price(nullptr, 20, "100"), rt::Decimal::Zero);
}

}  // namespace
}  // namespace fox::matchnet
