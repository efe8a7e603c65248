/*
 * Describes one quest template: what it is, how long it runs, how long until it can be deployed
 * again, its reward and its weight. It holds no progress and no reference to a node.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

namespace fox::backend::conflict {

// A quest that can appear on a node.
class NodeQuest : public rt::Object {
    FOX_CLASS(NodeQuest, "ServerShared.GlobalConflict.NodeQuest", rt::Object)
public:
    rt::Nullable<std::string> Id;
    std::int32_t QuestLevel = 0;
    rt::Nullable<std::string> ClientType;
    bool Auto = false;
    rt::TimeSpan ActiveTime;
    rt::TimeSpan DeployCooldown;
    rt::Nullable<std::string> RewardId;
    std::int32_t Weight = 0;
    // Each field keeps its number for as long as written data exists.
    FOX_RECORD(NodeQuest, FOX_KEY(0, Id), FOX_KEY(1, QuestLevel), FOX_KEY(2, ClientType), FOX_KEY(3, Auto),
               FOX_KEY(4, ActiveTime), FOX_KEY(5, DeployCooldown), FOX_KEY(6, RewardId), FOX_KEY(7, Weight))
};

}  // namespace fox::backend::conflict
