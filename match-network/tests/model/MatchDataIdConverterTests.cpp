/*
 * Builds small matches by hand and checks how MatchDataIdConverter maps string ids to integers and
 * back for clients, units and items. The helpers nest from items to units to clients to a match,
 * and each test hands the result to a converter, whose tables are filled during construction. A
 * client's number is its place in the list, a unit's number is derived from its client's place and
 * its own, and items share one running count over the whole match. Bad input therefore fails in
 * the constructor with std::invalid_argument or a serialization exception, while an unknown key
 * fails later, in the lookup, mostly with std::out_of_range.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::match {
namespace {

using shared::protocol::IdIntData;
using shared::protocol::Item;

// Guns and consumables differ only in the second component, the game play record, so that record
// alone decides how the converter classes an item. The definitions and config records are left at
// their defaults.
std::shared_ptr<Item> MatchItem(std::int32_t id, std::shared_ptr<shared::protocol::IData> gamePlay) {
    return std::make_shared<Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<IdIntData>(id), std::move(gamePlay),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(),
        std::make_shared<shared::protocol::ItemConfigData>()});
}
std::shared_ptr<Item> Gun(std::int32_t id) {
    return MatchItem(id, std::make_shared<shared::protocol::GunGamePlayData>());
}
std::shared_ptr<Item> Consumable(std::int32_t id) {
    return MatchItem(id, std::make_shared<shared::protocol::ConsumableGamePlayData>());
}
// An item that is neither: no key.
std::shared_ptr<Item> Body(std::int32_t id) {
    return std::make_shared<Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<IdIntData>(id), std::make_shared<shared::protocol::DefIdData>(std::string("BODY"))});
}

// The inventory goes through WriteInventory, which fills the unit's Inventory field with bytes;
// the failure test later overwrites that field. With no items given, the unit still has an
// inventory, an empty one, which the converter accepts, unlike a null field.
std::shared_ptr<UnitServerData> Unit(const std::string& id,
                                     shared::protocol::Inventory::ItemList items = {}) {
    auto unit = std::make_shared<UnitServerData>();
    unit->UnitId = std::make_shared<shared::protocol::IdStringData>(id);
    unit->WriteInventory(shared::protocol::Inventory(std::move(items)));
    return unit;
}

// The team is given apart from the client's place in the list, so a test can make the two differ.
std::shared_ptr<ClientData> Client(const std::string& id, std::uint8_t team,
                                   std::vector<std::shared_ptr<UnitServerData>> units) {
    auto client = std::make_shared<ClientData>();
    client->ClientId = id;
    client->TeamIndex = team;
    client->UnitDatas = std::move(units);
    return client;
}

std::shared_ptr<MatchData> Match(std::vector<std::shared_ptr<ClientData>> clients) {
    auto match = std::make_shared<MatchData>();
    match->ClientsData = std::move(clients);
    return match;
}

// A null id becomes -1, a number no test expects, so a missing unit or item shows up as a mismatch
// in the compared list instead of a null dereference.
std::int32_t IntId(const std::shared_ptr<IdIntData>& id) {
    return id ? id->Id : -1;
}

TEST(MatchDataIdConverterTest, UnitsAreNumberedByClientIndexTimesTenPlusUnitIndex) {
    MatchDataIdConverter converter(
        Match({Client("a", 0, {Unit("a0"), Unit("a1")}), Client("b", 1, {Unit("b0"), Unit("b1")})}), nullptr);
    std::vector<std::int32_t> ids;
    // Client a is at index 0 and b at index 1, so their units get 0*10+0, 0*10+1, 1*10+0 and
    // 1*10+1.
    for (const char* unit : {"a0", "a1", "b0", "b1"}) ids.push_back(IntId(converter.GetIntUnitId(unit)));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 1, 10, 11}));
    EXPECT_EQ(MatchDataIdConverter::ConstructUnitId(3, 1), 31);

    EXPECT_EQ(converter.GetStringUnitId(std::make_shared<IdIntData>(11)), "b1");
    EXPECT_EQ(converter.GetUnitData("b0")->UnitId->Id, std::string("b0"));
    EXPECT_NE(converter.GetInventory(std::make_shared<IdIntData>(10)), nullptr);
}

TEST(MatchDataIdConverterTest, ClientsAreTheirIndexInTheClientList) {
    // Client b has index 1 but team 2, so code that confused the two numbers would fail here.
    auto match = Match({Client("a", 0, {}), Client("b", 2, {})});
    MatchDataIdConverter converter(match, nullptr);
    EXPECT_EQ(converter.GetIntClientId("b"), 1);
    EXPECT_EQ(converter.GetStringClientId(0), "a");
    EXPECT_EQ(converter.GetClientData(1), converter.GetClientData(std::string("b")));
    // Compares pointers: the converter hands out the very object in the match's client list, not a
    // copy of it.
    EXPECT_EQ(converter.GetClientData(1), (*match->ClientsData)[1]);
    EXPECT_EQ(converter.GetClientTeam("b"), 2);
}

TEST(MatchDataIdConverterTest, GunsThenConsumablesOfEachUnitGetARunningNumber) {
    // In u7 the guns come first in list order (42 gets 0, 1 gets 1), then the consumable (3 gets
    // 2), although the consumable is listed first. The body gets no number, and u8 continues the
    // count with 3 instead of starting again.
    MatchDataIdConverter converter(
        Match(
            {Client("a", 0, {Unit("u7", {Consumable(3), Gun(42), Body(5), Gun(1)}), Unit("u8", {Gun(0)})})}),
        nullptr);
    std::vector<std::int32_t> numbers;
    for (const char* key : {"u7/ITEM/42", "u7/ITEM/1", "u7/ITEM/3", "u8/ITEM/0"})
        numbers.push_back(IntId(converter.GetItemIntId(key)));
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{0, 1, 2, 3}));

    EXPECT_EQ(converter.GetConsumableItemStringId(std::make_shared<IdIntData>(2)), std::string("u7/ITEM/3"));
    // Number 0 belongs to a gun, so this lookup resolves guns as well as consumables.
    EXPECT_EQ(converter.GetConsumableItemStringId(std::make_shared<IdIntData>(0)), std::string("u7/ITEM/42"));
    // The last number given was 3. An unknown number and a null id both yield a null string here,
    // whereas the lookup by key below throws.
    EXPECT_TRUE(converter.GetConsumableItemStringId(std::make_shared<IdIntData>(4)).IsNull());
    EXPECT_TRUE(converter.GetConsumableItemStringId(nullptr).IsNull());
    EXPECT_THROW(converter.GetItemIntId("u7/ITEM/5"), std::out_of_range);
}

TEST(MatchDataIdConverterTest, WhatItDoesNotHoldIsNotFound) {
    MatchDataIdConverter converter(Match({Client("a", 0, {Unit("a0")})}), nullptr);
    // With one client holding one unit, the valid client index is 0 and the valid unit number is
    // 0. Unit number 1 would be a second unit of client 0, and 10 the first unit of a second
    // client.
    const std::vector<std::function<void()>> lookups{
        [&] { converter.GetIntClientId("zz"); },
        [&] { converter.GetStringClientId(1); },
        [&] { converter.GetStringClientId(-1); },
        [&] { converter.GetClientData(5); },
        [&] { converter.GetClientTeam("zz"); },
        [&] { converter.GetIntUnitId("zz"); },
        [&] { converter.GetStringUnitId(std::make_shared<IdIntData>(1)); },
        [&] { converter.GetUnitData("zz"); },
        [&] { converter.GetInventory(std::make_shared<IdIntData>(10)); },
    };
    for (std::size_t i = 0; i < lookups.size(); ++i)
        EXPECT_THROW(lookups[i](), std::out_of_range) << "lookup " << i;
}

TEST(MatchDataIdConverterTest, ConstructionFailsOnWhatCannotBeNumbered) {
    // Gives units u0 to u10, one more than the ten numbers a client has before the next client's
    // range begins.
    auto eleven = [] {
        std::vector<std::shared_ptr<UnitServerData>> units;
        for (int i = 0; i < 11; ++i) units.push_back(Unit("u" + std::to_string(i)));
        return units;
    };
    auto noInventory = Unit("n");
    noInventory->Inventory = nullptr;
    auto badInventory = Unit("x");
    // Present but unreadable, so it gets past the null check and fails while being decoded.
    badInventory->Inventory = rt::Bytes{0xc7, 0x01};
    // The message is a fragment searched for in the exception text, so each case also proves that
    // the error names the offending client, unit or item.
    struct Case {
        const char* name;
        std::shared_ptr<MatchData> match;
        const char* message;
    } cases[] = {
        {"client twice", Match({Client("a", 0, {}), Client("a", 1, {})}), "client a"},
        {"unit twice", Match({Client("a", 0, {Unit("u")}), Client("b", 1, {Unit("u")})}), "unit u"},
        {"item twice", Match({Client("a", 0, {Unit("u", {Gun(1), Consumable(1)})})}), "item u/ITEM/1"},
        // The last client too, though no later unit would take its eleventh unit's number.
        {"eleven units", Match({Client("a", 0, eleven())}), "Client a has 11 units; at most 10"},
        {"no inventory", Match({Client("a", 0, {noInventory})}), "Unit n has no inventory"},
        {"no client list", std::make_shared<MatchData>(), "no client list"},
    };
    for (const auto& c : cases) {
        try {
            MatchDataIdConverter converter(c.match, nullptr);
            // Reached only when the constructor did not throw; the loop then goes on to the
            // remaining cases.
            ADD_FAILURE() << c.name << ": built";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // Kept out of the table because decoding errors surface as their own exception type, not as
    // std::invalid_argument.
    EXPECT_THROW(MatchDataIdConverter(Match({Client("a", 0, {badInventory})}), nullptr),
                 platform::MessagePackSerializationException);

    // Without u10 the client is exactly full: its units take 0 to 9, and b0 follows at 10 with no
    // overlap.
    std::vector<std::shared_ptr<UnitServerData>> ten = eleven();
    ten.pop_back();
    MatchDataIdConverter converter(Match({Client("a", 0, ten), Client("b", 1, {Unit("b0")})}), nullptr);
    EXPECT_EQ(IntId(converter.GetIntUnitId("u9")), 9);
    EXPECT_EQ(IntId(converter.GetIntUnitId("b0")), 10);
}

}  // namespace
}  // namespace fox::matchnet::match
