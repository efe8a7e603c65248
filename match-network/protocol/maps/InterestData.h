#pragma once

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol::AI {

// The bots' interest nodes of a map, with the teams each one interests (an empty list: every team).
class InterestData : public rt::Object {
    FOX_CLASS(InterestData, "GamePlay.AI.InterestData", rt::Object)
public:
    rt::Nullable<std::vector<std::int32_t>> InterestNodes;
    rt::Nullable<std::vector<std::vector<std::int32_t>>> InterestTeams;
    FOX_RECORD(InterestData, FOX_KEY(0, InterestNodes), FOX_KEY(1, InterestTeams))
};

}  // namespace fox::matchnet::protocol::AI
