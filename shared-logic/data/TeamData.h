#pragma once

#include <cstdint>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// The unit's team; whether it is an ally of the local player is asked of the provider.
class TeamData : public rt::Object, public IData {
    FOX_CLASS(TeamData, "CommonProtocol.Data.TeamData", rt::Object, IData)
public:
    TeamData() = default;
    TeamData(std::uint8_t index, Provider<bool()> isAlly) : Index(index), _IsAlly(std::move(isAlly)) {}

    std::uint8_t Index = 0;
    Provider<bool()> _IsAlly;

    bool IsAlly() const { return _IsAlly(); }
    FOX_RECORD(TeamData, FOX_KEY(0, Index))
};

}  // namespace fox::shared::protocol
