/*
 * Replaces the match data's string ids by integers in one pass inside the constructor, then
 * answers look-ups from the maps filled there. Clients and their units are walked in list order,
 * so a client's or unit's number follows from its position alone. The maps chain: a string unit id
 * leads to an IdIntData, and that keys both the unit and the inventory. A failed check throws out
 * of the constructor, so no half-filled converter can be used.
 */
#include "match-network/protocol/model/MatchDataIdConverter.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "match-network/protocol/model/DataGroupExtensions.h"
#include "match-network/protocol/model/GamePlayDataGroup.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/GunGamePlayData.h"

namespace fox::matchnet::match {

namespace {

// Turns a refused TryAdd into an exception, so a second holder of a key cannot silently replace
// the first.
template <class K, class V, class H, class E>
void AddUnique(rt::Dictionary<K, V, H, E>& map, const K& key, V value, const std::string& what) {
    if (!map.TryAdd(key, std::move(value)))
        throw std::invalid_argument("An item with the same key has already been added: " + what);
}

// The result refers into the nullable itself, so it lasts only as long as the match data that
// holds it.
const std::string& Required(const rt::Nullable<std::string>& id, const char* what) {
    if (!id) throw std::invalid_argument(std::string("The match data has a ") + what + " without an id");
    return *id;
}

}  // namespace

MatchDataIdConverter::MatchDataIdConverter(std::shared_ptr<MatchData> matchData,
                                           std::shared_ptr<core::ILogger> logger)
    : _MatchData(std::move(matchData)), _Logger(std::move(logger)) {
    // Tests the member, because the parameter was moved from and is null by now.
    if (!_MatchData || !_MatchData->ClientsData)
        throw std::invalid_argument("The match data has no client list");
    const auto& clients = *_MatchData->ClientsData;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const auto clientIndex = static_cast<std::int32_t>(i);
        if (!clients[i]) throw std::invalid_argument("The match data has a null client");
        const ClientData& client = *clients[i];
        const std::string& clientId = Required(client.ClientId, "client");
        AddUnique(_ClientIdMap, clientId, clientIndex, "client " + clientId);
        if (!client.UnitDatas) throw std::invalid_argument("Client " + clientId + " has no unit list");
        const auto& units = *client.UnitDatas;
        // An eleventh unit would take the number of the next client's first.
        if (units.size() > static_cast<std::size_t>(MaxUnitsPerClient))
            throw std::invalid_argument("Client " + clientId + " has " + std::to_string(units.size()) +
                                        " units; at most " + std::to_string(MaxUnitsPerClient) +
                                        " are supported");
        for (std::size_t j = 0; j < units.size(); ++j) {
            const auto& unit = units[j];
            if (!unit || !unit->UnitId)
                throw std::invalid_argument("Client " + clientId + " has a unit without an id");
            const std::string& unitId = Required(unit->UnitId->Id, "unit");
            // Unit 3 of client 2 gets 2 * 10 + 3 = 23. With j held to 0 to 9 by the check above,
            // client 2 ends at 29 and client 3 starts at 30.
            auto id = std::make_shared<shared::protocol::IdIntData>(
                ConstructUnitId(clientIndex, static_cast<std::int32_t>(j)));
            // One IdIntData object serves as key here and in _UnitInventory and as value in
            // _UnitIdMap. GetIntUnitId hands out that same object, so callers must treat it as
            // read-only.
            AddUnique(_UnitMap, id, unit, "unit " + id->ToString());
            AddUnique(_UnitIdMap, unitId, id, "unit " + unitId);
            // Read once here and kept, so GetInventory never has to read it again.
            std::shared_ptr<shared::protocol::Inventory> inventory = unit->ReadInventory();
            if (!inventory) throw std::invalid_argument("Unit " + unitId + " has no inventory");
            // Needs no duplicate check, since AddUnique has just accepted the same id for
            // _UnitMap.
            _UnitInventory.Set(id, inventory);
            // Guns go first and both calls share one counter: if the first unit has two guns and
            // one consumable, they get 0, 1 and 2, and the next unit's items start at 3.
            RegisterItems<shared::protocol::GunGamePlayData>(unitId, *inventory);
            RegisterItems<shared::protocol::ConsumableGamePlayData>(unitId, *inventory);
        }
    }
}

// Picks the inventory items that form a group with TGamePlayData and numbers them. An item
// matching both instantiations would produce its key twice and fail.
template <class TGamePlayData>
void MatchDataIdConverter::RegisterItems(const std::string& unitId,
                                         const shared::protocol::Inventory& inventory) {
    using Group = matchnet::protocol::GamePlayDataGroup<TGamePlayData>;
    for (const auto& group :
         matchnet::protocol::DataGroupExtensions::GetDataGroupAll<Group>(inventory.Items())) {
        // The unit id in front lets two units own items with the same inventory id: unit "u1" and
        // item "7" give "u1/ITEM/7".
        std::string key = unitId + "/ITEM/" + group->IdData->ToString();
        AddUnique(_UnitItemMap, key, std::make_shared<shared::protocol::IdIntData>(_TempItemIndex),
                  "item " + key);
        ++_TempItemIndex;
    }
}

// Dereferences without a test because the constructor refuses a missing list.
const std::vector<std::shared_ptr<ClientData>>& MatchDataIdConverter::Clients() const {
    return *_MatchData->ClientsData;
}

std::int32_t MatchDataIdConverter::GetIntClientId(const std::string& clientId) const {
    return _ClientIdMap.at(clientId);
}

const std::string& MatchDataIdConverter::GetStringClientId(std::int32_t clientId) const {
    // The vector's subscript checks nothing, so the range is tested here: with three clients, 0 to
    // 2 pass while -1 and 3 throw.
    if (clientId < 0 || static_cast<std::size_t>(clientId) >= Clients().size())
        throw std::out_of_range("No client has the index " + std::to_string(clientId));
    return *Clients()[static_cast<std::size_t>(clientId)]->ClientId;
}

std::shared_ptr<ClientData> MatchDataIdConverter::GetClientData(const std::string& clientId) const {
    // Needs no range test, as the map holds only positions taken from this list.
    return Clients()[static_cast<std::size_t>(GetIntClientId(clientId))];
}

std::shared_ptr<ClientData> MatchDataIdConverter::GetClientData(std::int32_t clientId) const {
    // Goes from number to string and back to the index, which brings in the range check of
    // GetStringClientId.
    return GetClientData(GetStringClientId(clientId));
}

std::uint8_t MatchDataIdConverter::GetClientTeam(const std::string& clientId) const {
    return GetClientData(clientId)->TeamIndex;
}

std::shared_ptr<shared::protocol::IdIntData> MatchDataIdConverter::GetIntUnitId(
    const std::string& unitId) const {
    return _UnitIdMap.at(unitId);
}

const std::string& MatchDataIdConverter::GetStringUnitId(
    const std::shared_ptr<shared::protocol::IdIntData>& unitId) const {
    // The unit and its UnitId were checked before they entered the map; an unknown id already
    // fails in at().
    return *_UnitMap.at(unitId)->UnitId->Id;
}

std::shared_ptr<UnitServerData> MatchDataIdConverter::GetUnitData(const std::string& unitId) const {
    return _UnitMap.at(GetIntUnitId(unitId));
}

std::shared_ptr<shared::protocol::Inventory> MatchDataIdConverter::GetInventory(
    const std::shared_ptr<shared::protocol::IdIntData>& unitId) const {
    return _UnitInventory.at(unitId);
}

std::shared_ptr<shared::protocol::IdIntData> MatchDataIdConverter::GetItemIntId(
    const std::string& itemKey) const {
    return _UnitItemMap.at(itemKey);
}

// Scans the whole map, since it is keyed by string and not by number. The result is the full
// "/ITEM/" key, not the bare inventory id, and a null itemId matches nothing.
rt::Nullable<std::string> MatchDataIdConverter::GetConsumableItemStringId(
    const std::shared_ptr<shared::protocol::IdIntData>& itemId) const {
    for (const auto& [key, id] : _UnitItemMap)
        if (itemId && shared::protocol::IdIntData::AreEqual(id.get(), itemId.get())) return key;
    return nullptr;
}

}  // namespace fox::matchnet::match
