/*
 * Asks for damage protection on several units at once, spread over four parallel lists instead of
 * a list of entries.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/signals/ISignal.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A local signal: damage protection, one element of each list per protected unit.
class ApplyDamageProtectionEffectSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(ApplyDamageProtectionEffectSignal,
              "GameServerProtocol.Sources.Signals.ApplyDamageProtectionEffectSignal", rt::Object,
              core::ISignal)
public:
    ApplyDamageProtectionEffectSignal() = default;

    // The same index in all four lists describes one unit: UsersToProtect[1] goes with
    // UserDamageProtection[1] and DurationList[1]. Whoever fills them must keep their lengths and
    // order equal.
    rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::IdIntData>>> UsersToProtect;
    rt::Nullable<std::vector<float>> UserDamageProtection;
    rt::Nullable<std::vector<float>> DurationList;
    // A vector<bool> packs its elements as bits, so an element cannot be bound to a bool
    // reference.
    rt::Nullable<std::vector<bool>> FromBotsOnlyList;
    FOX_RECORD(ApplyDamageProtectionEffectSignal, FOX_KEY(0, UsersToProtect),
               FOX_KEY(1, UserDamageProtection), FOX_KEY(2, DurationList), FOX_KEY(3, FromBotsOnlyList))
};

}  // namespace fox::matchnet::protocol
