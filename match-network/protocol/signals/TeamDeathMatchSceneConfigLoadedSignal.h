#pragma once

#include "match-network/protocol/configs/scene/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/signals/ConfigLoadedSignal.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The scene config of a team deathmatch, sent once it is loaded.
class TeamDeathMatchSceneConfigLoadedSignal
    : public ConfigLoadedSignal<matchnet::match::TeamDeathMatchModeSceneConfig> {
    FOX_CLASS(TeamDeathMatchSceneConfigLoadedSignal,
              "GameServerProtocol.TeamDeathMatchSceneConfigLoadedSignal",
              ConfigLoadedSignal<matchnet::match::TeamDeathMatchModeSceneConfig>)
public:
    FOX_RECORD(TeamDeathMatchSceneConfigLoadedSignal, FOX_KEY(0, config))
};

}  // namespace fox::matchnet::protocol
