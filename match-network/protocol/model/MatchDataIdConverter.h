#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/ClientData.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/IdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/Inventory.h"

namespace fox::matchnet::match {

// The battle's compact numbers for what the match data names by strings: a client is its index in the
// client list, a unit is client index * 10 + its index among the client's units, and every gun and then
// every consumable item of every unit ("<unit id>/ITEM/<inventory id>") gets a running number over the
// match. Built once per battle, then only read.
class MatchDataIdConverter {
public:
    static constexpr std::int32_t MaxUnitsPerClient = 10;

    // Reads every unit's inventory within UnitServerData's limit. Fails (std::invalid_argument) on a
    // client id, unit id or item key met twice, on a client with more than MaxUnitsPerClient units and
    // on a missing client list, client id, unit list, unit id or inventory; malformed inventory bytes are
    // platform::MessagePackSerializationException.
    MatchDataIdConverter(std::shared_ptr<MatchData> matchData, std::shared_ptr<core::ILogger> logger);

    static std::int32_t ConstructUnitId(std::int32_t clientIndex, std::int32_t unitIndex) {
        return clientIndex * MaxUnitsPerClient + unitIndex;
    }

    // The look-ups of what the converter does not hold are std::out_of_range.
    std::int32_t GetIntClientId(const std::string& clientId) const;
    const std::string& GetStringClientId(std::int32_t clientId) const;
    std::shared_ptr<ClientData> GetClientData(const std::string& clientId) const;
    std::shared_ptr<ClientData> GetClientData(std::int32_t clientId) const;
    std::uint8_t GetClientTeam(const std::string& clientId) const;
    std::shared_ptr<shared::protocol::IdIntData> GetIntUnitId(const std::string& unitId) const;
    const std::string& GetStringUnitId(const std::shared_ptr<shared::protocol::IdIntData>& unitId) const;
    std::shared_ptr<UnitServerData> GetUnitData(const std::string& unitId) const;
    std::shared_ptr<shared::protocol::Inventory> GetInventory(
        const std::shared_ptr<shared::protocol::IdIntData>& unitId) const;
    std::shared_ptr<shared::protocol::IdIntData> GetItemIntId(const std::string& itemKey) const;
    // The first item key, in the order they were made, whose number equals `itemId` (guns included);
    // null when none has it.
    rt::Nullable<std::string> GetConsumableItemStringId(
        const std::shared_ptr<shared::protocol::IdIntData>& itemId) const;

private:
    using IdMap = rt::Dictionary<std::string, std::shared_ptr<shared::protocol::IdIntData>>;
    template <class V>
    using ByUnitId = rt::Dictionary<std::shared_ptr<shared::protocol::IdIntData>, V,
                                    shared::protocol::IdDataHash, shared::protocol::IdDataEqual>;

    template <class TGamePlayData>
    void RegisterItems(const std::string& unitId, const shared::protocol::Inventory& inventory);
    const std::vector<std::shared_ptr<ClientData>>& Clients() const;

    rt::Dictionary<std::string, std::int32_t> _ClientIdMap;
    IdMap _UnitIdMap;
    IdMap _UnitItemMap;
    ByUnitId<std::shared_ptr<shared::protocol::Inventory>> _UnitInventory;
    ByUnitId<std::shared_ptr<UnitServerData>> _UnitMap;
    std::shared_ptr<MatchData> _MatchData;
    std::shared_ptr<core::ILogger> _Logger;
    std::int32_t _TempItemIndex = 0;
};

}  // namespace fox::matchnet::match
