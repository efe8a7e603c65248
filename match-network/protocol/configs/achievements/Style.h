#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/configs/achievements/IntCondition.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/DamageResultType.h"
#include "shared-logic/data/PointType.h"

namespace fox::matchnet::match {

// A stylish feat: the kind of hit or kill, the points it awards and the test its count must pass.
class Style : public rt::Object {
    FOX_CLASS(Style, "GameServerProtocol.Sources.Data.Configs.Style", rt::Object)
public:
    Style() = default;
    Style(shared::protocol::DamageResultType damageResultType, shared::protocol::PointType awardType,
          std::shared_ptr<IntCondition> condition)
        : DamageResultType(damageResultType), AwardType(awardType), Condition(std::move(condition)) {}

    shared::protocol::DamageResultType DamageResultType = shared::protocol::DamageResultType::None;
    shared::protocol::PointType AwardType = shared::protocol::PointType::None;
    std::shared_ptr<IntCondition> Condition;
    FOX_RECORD(Style, FOX_KEY(0, DamageResultType), FOX_KEY(1, AwardType), FOX_KEY(2, Condition))
};

}  // namespace fox::matchnet::match
