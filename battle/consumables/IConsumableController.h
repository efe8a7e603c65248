#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/signals/ActivationData.h"
#include "match-network/protocol/snapshots/ConsumableSnapshotData.h"
#include "runtime/Object.h"

namespace fox::battle::consumables {

class ActivationStrategy;

// The outcome of a use's local check; LogMessage says why it was refused, when it says anything.
struct LocalRequestResult {
    bool IsAllowed = false;
    std::function<void()> LogMessage;
};

// One consumable item of one unit, as the consumable service talks to it.
class IConsumableController {
    FOX_INTERFACE(IConsumableController, "GamePlay.Consumables.IConsumableController")
public:
    // The server broadcast a use.
    virtual void OnActivated(const std::shared_ptr<matchnet::protocol::ActivationData>& activationData) = 0;
    // A snapshot names the last confirmed use.
    virtual void OnActivationConfirmed(const matchnet::match::UnitItemDescriptor& itemDescriptor,
                                       std::optional<std::int32_t> lastActivationData, bool infinite) = 0;
    virtual void OnActivationDenied(const matchnet::match::UnitItemDescriptor& itemDescriptor) = 0;
    virtual LocalRequestResult OnActivationRequest(
        const matchnet::match::UnitItemDescriptor& itemDescriptor,
        const std::shared_ptr<ActivationStrategy>& activationStrategy, bool infinite) = 0;
    virtual void Reset() = 0;
    virtual void SetGamePlayData(const matchnet::protocol::ConsumableSnapshotData& snap) = 0;
    // The server broadcast the follow-up of a use (a thrown grenade's start).
    virtual void OnPostActivation(
        const std::shared_ptr<matchnet::protocol::ActivationData>& objActivationData) = 0;
    virtual void OnUnitDead() = 0;
    virtual void OnUnitAlive() = 0;
};

}  // namespace fox::battle::consumables
