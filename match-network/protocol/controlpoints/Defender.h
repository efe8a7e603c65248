#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A unit standing for its team on a control point. Two defenders are equal when they hold the same id
// object (not an equal one) and the same team, while the hash is by the id's value: defenders built
// from separate but equal ids are different set entries with equal hashes.
class Defender : public rt::Object {
    FOX_CLASS(Defender, "GameServerProtocol.Sources.ControlPoints.Defender", rt::Object)
public:
    Defender() = default;
    Defender(std::shared_ptr<shared::protocol::IdIntData> unitId, std::uint8_t teamIndex)
        : UnitId(std::move(unitId)), TeamIndex(teamIndex) {}

    std::shared_ptr<shared::protocol::IdIntData> UnitId;
    std::uint8_t TeamIndex = 0;

    bool Equals(const Defender* other) const {
        if (!other) return false;
        return this == other || (UnitId == other->UnitId && TeamIndex == other->TeamIndex);
    }
    // rt::NullReferenceException for a defender without a unit id.
    std::int32_t GetHashCode() const;

    FOX_RECORD(Defender, FOX_KEY(0, UnitId), FOX_KEY(1, TeamIndex))
};

// The set's hash and equality: a set of defenders holds them by pointer and compares what they point to.
struct DefenderHash {
    size_t operator()(const std::shared_ptr<Defender>& d) const {
        return d ? static_cast<size_t>(static_cast<std::uint32_t>(d->GetHashCode())) : 0;
    }
};
struct DefenderEqual {
    bool operator()(const std::shared_ptr<Defender>& a, const std::shared_ptr<Defender>& b) const {
        return a == b || (a && a->Equals(b.get()));
    }
};

}  // namespace fox::matchnet::protocol
