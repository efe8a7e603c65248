#pragma once

#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/DamageResultType.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A local signal that drives the hit feedback of the damage's author.
class FeedBackSignal : public rt::Object {
    FOX_CLASS(FeedBackSignal, "GameServerProtocol.Sources.Signals.FeedBackSignal", rt::Object)
public:
    FeedBackSignal() = default;

    rt::Nullable<std::vector<shared::protocol::DamageResultType>> ResultTypes;
    std::shared_ptr<fox::shared::protocol::IdIntData> DamageAuthor;
    FOX_RECORD(FeedBackSignal, FOX_KEY(0, ResultTypes), FOX_KEY(1, DamageAuthor))
};

}  // namespace fox::matchnet::protocol
