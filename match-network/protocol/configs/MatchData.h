#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/configs/IConfig.h"
#include "match-network/protocol/data/ClientData.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The description of a match: map, mode (GameModeIds), every participant, bots included, and the
// battle's id.
class MatchData : public rt::Object, public IConfig {
    FOX_CLASS(MatchData, "GameServerProtocol.Sources.Data.Configs.MatchData", rt::Object, IConfig)
public:
    static constexpr const char* ConfigKey = "MatchData";

    std::uint8_t GameMapIndex = 0;
    std::uint8_t GameModeIndex = 0;
    rt::Nullable<std::vector<std::shared_ptr<ClientData>>> ClientsData;
    rt::Nullable<std::string> BattleId;
    FOX_RECORD(MatchData, FOX_KEY(0, GameMapIndex), FOX_KEY(1, GameModeIndex), FOX_KEY(2, ClientsData),
               FOX_KEY(3, BattleId))
};

}  // namespace fox::matchnet::match
