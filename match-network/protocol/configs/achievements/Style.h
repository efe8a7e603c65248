#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/configs/achievements/IntCondition.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/DamageResultType.h"
#include "shared-logic/data/PointType.h"

namespace fox::match {

// A stylish feat: the kind of hit or kill, the points it awards and the test its count must pass.
class Style : public rt::Object {
    FOX_CLASS(Style, "GameServerProtocol.Sources.Data.Configs.Style", rt::Object)
public:
    Style() = default;
    Style(protocol::DamageResultType damageResultType, protocol::PointType awardType,
          std::shared_ptr<IntCondition> condition)
        : DamageResultType(damageResultType), AwardType(awardType), Condition(std::move(condition)) {}

    protocol::DamageResultType DamageResultType = protocol::DamageResultType::None;
    protocol::PointType AwardType = protocol::PointType::None;
    std::shared_ptr<IntCondition> Condition;
    FOX_RECORD(Style, FOX_KEY(0, DamageResultType), FOX_KEY(1, AwardType), FOX_KEY(2, Condition))
};

}  // namespace fox::match
