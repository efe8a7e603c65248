/*
 * Carries one unit's damage protection effect as a keyed record, in which the modifier and the
 * flag can each be left out.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A damage protection effect on one unit.
class DamageProtectionDataSnapshot : public rt::Object {
    FOX_CLASS(DamageProtectionDataSnapshot,
              "GameServerProtocol.Sources.Snapshots.DamageProtectionDataSnapshot", rt::Object)
public:
    DamageProtectionDataSnapshot() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> Id;
    // An empty optional is not the same as 0.0f, so check that a value is present before applying
    // it.
    std::optional<float> IncomingDamageMod;
    std::optional<bool> FromBotsOnly;
    FOX_RECORD(DamageProtectionDataSnapshot, FOX_KEY(0, Id), FOX_KEY(1, IncomingDamageMod),
               FOX_KEY(2, FromBotsOnly))
};

}  // namespace fox::matchnet::protocol
