#pragma once

#include "match-network/protocol/model/AimDataGroup.h"
#include "shared-logic/data/DriverType.h"

// Small questions the aim code asks of a unit's records; a missing record answers no.
namespace fox::battle::aim {

template <class TGroup>
bool IsLocalUnit(const TGroup& d) {
    return d.LocalData && d.LocalData->_IsLocal && d.LocalData->IsLocal();
}

template <class TGroup>
bool IsDeadUnit(const TGroup& d) {
    return d.DeathData && d.DeathData->IsDead;
}

inline bool IsCurrentUnit(const matchnet::protocol::AimDataGroup& d) {
    return d.CurrentClientData && d.CurrentClientData->IsCurrent();
}

inline bool IsUserDriven(const matchnet::protocol::AimDataGroup& d) {
    return d.DriverData && d.DriverData->DriverType == shared::protocol::DriverType::User;
}

inline float GlowOf(const matchnet::protocol::AimDataGroup& d) {
    return d.GlowData ? d.GlowData->CurrentGlow : 0.0f;
}

}  // namespace fox::battle::aim
