/*
 * Wraps the list of spawn groups that both mode layouts refer to.
 */
#pragma once

#include <memory>
#include <vector>

#include "match-network/protocol/data/SpawnGroupData.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The spawn groups of the loaded map.
class SpawnpointsSceneConfig : public rt::Object {
    FOX_CLASS(SpawnpointsSceneConfig, "GameServerProtocol.Sources.Data.Configs.Scene.SpawnpointsSceneConfig",
              rt::Object)
public:
    // Starts null rather than empty, and there is no constructor that takes a list, so code that
    // builds this config assigns Groups afterwards.
    rt::Nullable<std::vector<std::shared_ptr<SpawnGroupData>>> Groups;
    FOX_RECORD(SpawnpointsSceneConfig, FOX_KEY(0, Groups))
};

}  // namespace fox::matchnet::match
