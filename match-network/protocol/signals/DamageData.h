/*
 * Carries one damage entry as a record of nine keyed fields: who receives it, how much, the
 * modifiers, the classification and the distance. The fields are declared in key order, while the
 * main constructor takes them in another order and maps each by name. A DamageListSignal holds
 * these entries by shared pointer.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/signals/DamageTarget.h"
#include "match-network/protocol/signals/DamageType.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/DamageResultType.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// One damage entry; the constructor takes its arguments in an order of its own, not the key order.
class DamageData : public rt::Object {
    FOX_CLASS(DamageData, "GameServerProtocol.Sources.Signals.DamageData", rt::Object)
public:
    DamageData() = default;
    // Distance is the third argument but key 8, and four floats stand side by side, so a swap
    // still compiles. For example, (receiver, 40, 12, 0.5, 2) gives Amount 40, Distance 12,
    // ArmorMod 0.5 and CriticalMod 2, with a Body hit and both types None.
    DamageData(
        std::shared_ptr<fox::shared::protocol::IdIntData> receiver, float amount, float distance,
        float armorMod, float criticalMod,
        fox::matchnet::protocol::DamageTarget damageTarget = fox::matchnet::protocol::DamageTarget::Body,
        fox::shared::protocol::DamageResultType damageResultType =
            fox::shared::protocol::DamageResultType::None,
        fox::matchnet::protocol::DamageType damageType = fox::matchnet::protocol::DamageType::None,
        bool ignoreAuthorDeath = false)
        : Receiver(std::move(receiver)),
          Amount(amount),
          ArmorMod(armorMod),
          CriticalMod(criticalMod),
          DamageType(damageType),
          DamageTarget(damageTarget),
          IgnoreAuthorDeath(ignoreAuthorDeath),
          DamageResultType(damageResultType),
          Distance(distance) {}

    std::shared_ptr<fox::shared::protocol::IdIntData> Receiver;
    float Amount = 0;
    float ArmorMod = 0;
    float CriticalMod = 0;
    // Within the class this name means the field, which hides the enum, so the types here are
    // spelled with their namespace.
    fox::matchnet::protocol::DamageType DamageType = fox::matchnet::protocol::DamageType::None;
    fox::matchnet::protocol::DamageTarget DamageTarget = fox::matchnet::protocol::DamageTarget::Body;
    bool IgnoreAuthorDeath = false;
    fox::shared::protocol::DamageResultType DamageResultType = fox::shared::protocol::DamageResultType::None;
    float Distance = 0;
    FOX_RECORD(DamageData, FOX_KEY(0, Receiver), FOX_KEY(1, Amount), FOX_KEY(2, ArmorMod),
               FOX_KEY(3, CriticalMod), FOX_KEY(4, DamageType), FOX_KEY(5, DamageTarget),
               FOX_KEY(6, IgnoreAuthorDeath), FOX_KEY(7, DamageResultType), FOX_KEY(8, Distance))
};

}  // namespace fox::matchnet::protocol
