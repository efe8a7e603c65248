#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// A rule set of the match that the room carries as a property (each as its own type there) and a union
// of every config record. A record the match server finds among the room properties has its property
// key as the constant ConfigKey (the original's ConfigKeyAttribute); ConfigsTypesMapBuilder lists them.
class IConfig {
    FOX_INTERFACE(IConfig, "GameServerProtocol.IConfig")
    FOX_UNION(IConfig)
};

}  // namespace fox::matchnet::match
