#pragma once

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet {

// The client's league standing record; made empty with the client data (the league screens fill
// their views from the rules' league module).
class LeaguesData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(LeaguesData, "Common.Core.Features.Leagues.LeaguesData", rt::Object, shared::protocol::IData)
};

}  // namespace fox::matchnet
