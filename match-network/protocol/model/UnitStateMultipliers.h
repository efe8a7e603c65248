#pragma once

#include <array>
#include <functional>
#include <memory>

#include "match-network/protocol/model/AimDataGroup.h"

namespace fox::matchnet::protocol {

// The states whose per-state factors multiply into the aim recoil: 0 (always), 1 aiming, 2 crouching,
// 3 tackling. Mult reads only the indexes stored by the last UpdateIndexes; before the first, all four
// are 0.
class UnitStateMultipliers {
public:
    explicit UnitStateMultipliers(std::shared_ptr<AimDataGroup> group) : _Group(std::move(group)) {}

    void UpdateIndexes();
    // The product of f over the states that hold, from 1.
    float Mult(const std::function<float(int)>& f) const;

    const std::array<int, 4>& Indexes() const { return _IndexLists; }

private:
    std::shared_ptr<AimDataGroup> _Group;
    std::array<int, 4> _IndexLists{0, 0, 0, 0};
};

}  // namespace fox::matchnet::protocol
